/*
 * Plays house ads on a headless game and checks the order of the events they raise, together with
 * whether the view beneath can be tapped. SetUp collects the events of both formats in one list,
 * so a test compares the whole sequence at once, and a missing or extra event fails it.
 */
#include "platform/desktop/ads/house_ads.h"

#include <gmock/gmock.h>

#include "platform/desktop/ads/house_spots.h"
#include "platform/engine/ui/view.h"
#include "support/headless/headless.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using Format = AdMediation::Format;

class HouseAd : public testing::Test {
 protected:
  void SetUp() override {
    // The handler takes whatever arguments come, so one maker serves events of different
    // signatures.
    const auto note = [this](const char* event) {
      return [this, event](const auto&...) { events.emplace_back(event); };
    };
    for (const Format format : {Format::Interstitial, Format::Rewarded}) {
      ads.EventsOf(format).Displayed.connect(note("displayed"));
      ads.EventsOf(format).DisplayFailed.connect(note("failed"));
      ads.EventsOf(format).Hidden.connect(note("hidden"));
    }
    ads.RewardReceived.connect(note("rewarded"));
    game.Scene().Add(View("Beneath").Fill().OnTap([] {}));
  }

  void Play(Format format) {
    ads.Load(format, "unit");
    game.Frame();
    ads.Show(format, "unit");
  }

  Headless game;
  HouseAds ads;
  std::vector<std::string> events;
};

TEST_F(HouseAd, ARewardedOneCannotBeLeftEarly) {
  Play(Format::Rewarded);
  game.Run(5);
  game.Press(Key::Escape);
  // That makes 5.5 seconds without a reward; by 6.5 seconds the ad must have paid and closed, in
  // that order.
  game.Run(0.5f);
  EXPECT_FALSE(game.Sees("Skip"));
  EXPECT_FALSE(game.CanTap("Beneath"));
  EXPECT_THAT(events, ElementsAre("displayed"));
  game.Run(1);
  EXPECT_THAT(events, ElementsAre("displayed", "rewarded", "hidden"));
  EXPECT_TRUE(game.CanTap("Beneath"));
}

TEST_F(HouseAd, AnInterstitialCanBeSkippedAfterAMomentAndIsUsedUp) {
  Play(Format::Interstitial);
  game.Run(1);
  EXPECT_FALSE(game.CanTap("Skip"));
  game.Tap("Skip");
  game.Run(0.5f);
  // No Load comes before this Show, so it must fail: one load is good for one showing.
  ads.Show(Format::Interstitial, "unit");
  game.Frame();
  EXPECT_THAT(events, ElementsAre("displayed", "hidden", "failed"));
}

TEST_F(HouseAd, EverySpotGetsItsTurnAndHasItsPictures) {
  // The headlines are awaited in the table's order, one for each showing.
  for (const HouseSpot& spot : kHouseSpots) {
    Play(Format::Interstitial);
    game.WaitFor(spot.headline);
    game.WaitUntilGone("HouseAd");
    game.Frame();
  }
  EXPECT_THAT(game.GetLog().Lines(), testing::IsEmpty());
}

}  // namespace
}  // namespace tarnwick
