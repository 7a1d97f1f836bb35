/*
 * Drives advertising with scripted ads, remote settings and skipped time, and checks which ads are
 * shown and what the caller is told. The fixture's handlers note each outcome in interstitials or
 * videos, so the lists show a missing or second report as well as a wrong one. HoldNext and
 * FailNext are set before the request they are meant for; Release lets a held one finish. The last
 * test leaves the game out and measures how ProviderList spreads its choice by weight.
 */
#include <chrono>
#include <map>

#include <gmock/gmock.h>

#include "economy/ads/advertising_manager.h"
#include "economy/economy_game.h"
#include "economy/store/purchase_manager.h"
#include "services/config/configuration_manager.h"
#include "services/scenes/ui_manager.h"
#include "services/storage/game_access_layer.h"

namespace tarnwick {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class Advertising : public EconomyTest {
 protected:
  ScriptedAds& Ads() { return outside->ads; }
  void RequestInterstitial() { AdvertisingManager::ShowInterstitialAd(NoteIn(interstitials)); }
  void RequestVideo() { AdvertisingManager::ShowIncentivizedVideo(NoteIn(videos)); }

  std::vector<bool> interstitials;
  std::vector<bool> videos;

 private:
  static AdvertisingManager::CompletionHandler NoteIn(std::vector<bool>& outcomes) {
    // Holds the list by reference, so the fixture has to outlive any request still open.
    return [&outcomes](bool shown) { outcomes.push_back(shown); };
  }
};

TEST_F(Advertising, InterstitialsAreAMinuteApartAndHoldTheSceneBack) {
  GetEngine().AddScene("Table", [](Node& /*scene*/) {});
  // The scene change waits for the ad: as long as this one is held, Table must not appear.
  Ads().HoldNext(ScriptedAds::kShowInterstitial);
  UIManager::LoadScene("Table", true, false);
  game->Run(2);
  EXPECT_NE(GetEngine().SceneName(), "Table");
  Ads().Release();
  game->WaitForScene("Table");
  Settle();

  game->SkipTime(57s);
  RequestInterstitial();
  game->SkipTime(1s);
  RequestInterstitial();
  Settle();
  EXPECT_THAT(interstitials, ElementsAre(false, true));
  // One creation, then a start and a stop for each of the two ads shown; the refused request
  // leaves the watchdog alone.
  EXPECT_THAT(outside->watchdog.calls, ElementsAre("create", "start", "stop", "start", "stop"));
}

TEST_F(Advertising, NewAndPayingPlayersGetVideosButNoInterstitials) {
  for (const bool isNew : {true, false}) {
    GameAccessLayer::SetFirstSession(isNew);
    // Buying only in the second round tests the first session and the purchase apart.
    if (!isNew) PurchaseManager::PurchaseItem("iap.coins.tiny", {});
    RequestInterstitial();
    RequestVideo();
    Settle();
  }
  EXPECT_THAT(interstitials, ElementsAre(false, false));
  EXPECT_THAT(videos, ElementsAre(true, true));
  EXPECT_EQ(Ads().Count(ScriptedAds::kShowInterstitial), 0);
}

TEST_F(Advertising, AVideoThatFailsOrIsCancelledRewardsNobody) {
  Ads().FailNext(ScriptedAds::kShowRewarded);
  // With the reload failing too, the second request finds no video and is told false at once,
  // before any time passes.
  Ads().FailNext(ScriptedAds::kLoadRewarded);
  RequestVideo();
  Settle();
  RequestVideo();
  EXPECT_THAT(videos, ElementsAre(false, false));

  Settle();
  ASSERT_TRUE(AdvertisingManager::HasIncentivizedVideo());
  RequestVideo();
  AdvertisingManager::CancelDelegateCallback();
  Settle();
  // A cancelled handler hears nothing at all, not even false, so the list stays at two.
  EXPECT_EQ(videos.size(), 2U);
}

TEST_F(Advertising, AnInterstitialThatNeverReportsBackTimesOut) {
  Ads().HoldNext(ScriptedAds::kShowInterstitial);
  RequestInterstitial();
  game->Run(39);
  EXPECT_THAT(interstitials, IsEmpty());
  game->Run(2);
  EXPECT_THAT(interstitials, ElementsAre(false));
}

TEST_F(Advertising, TroubleWithInterstitialsLeavesAVideoItsReward) {
  Ads().FailNext(ScriptedAds::kLoadInterstitial);
  RequestInterstitial();
  game->RunUntil([&] { return !interstitials.empty(); });
  Ads().HoldNext(ScriptedAds::kShowRewarded);
  RequestVideo();
  // The failed load is tried again about two minutes later, here while the video is still open.
  // That must not cost the video its handler, so the reward has to come after Release.
  const int loads = Ads().Count(ScriptedAds::kLoadInterstitial);
  game->Run(119);
  EXPECT_THAT(videos, IsEmpty());
  EXPECT_EQ(Ads().Count(ScriptedAds::kLoadInterstitial), loads);
  game->Run(2);
  EXPECT_EQ(Ads().Count(ScriptedAds::kLoadInterstitial), loads + 1);

  Ads().Release();
  Settle();
  EXPECT_THAT(videos, ElementsAre(true));
}

TEST_F(Advertising, AnInterstitialThatIsDueIsWaitedForThreeSeconds) {
  for (const float loadingTime : {1.5f, 3.5f}) {
    Ads().HoldNext(ScriptedAds::kLoadInterstitial);
    RequestInterstitial();
    Settle();
    game->SkipTime(1min);
    Ads().ClearRequests();
    RequestInterstitial();
    game->Run(loadingTime);
    Ads().Release();
    game->Run(2);
    // Loaded after 1.5 seconds the ad is still shown, after 3.5 it is not. The caller is told true
    // both times, as the four outcomes below say.
    EXPECT_EQ(Ads().Count(ScriptedAds::kShowInterstitial), loadingTime < 3 ? 1 : 0);
    game->SkipTime(1min);
  }
  EXPECT_THAT(interstitials, ElementsAre(true, true, true, true));
}

TEST_F(Advertising, EachFlavourUsesItsOwnAdUnits) {
  platform = PlatformType::Samsung;
  Start();
  EXPECT_THAT(Ads().loadedUnits, ElementsAre("google.interstitial", "google.rewarded"));
  EXPECT_EQ(Ads().sdkKey.size(), 86U);
  platform = PlatformType::Editor;
  Start();
  EXPECT_FALSE(AdvertisingManager::HasIncentivizedVideo());
}

TEST_F(Advertising, RemoteWeightsRemoveAProviderByItsExactName) {
  const auto hasVideoWith = [this](const std::string& weights) {
    outside->cloud.config.values["AdvertisingConfig"] = weights;
    ConfigurationManager::Initialize();
    Settle();
    return AdvertisingManager::HasIncentivizedVideo();
  };
  // A weight of -1 removes a provider, but only under its exact name. One unusable value makes the
  // whole text count for nothing, so the "x" also undoes the -1 beside it.
  for (const char* harmless :
       {R"({"applovin": -1})", R"({"appLovin": -1, "Vungle": "x"})", "[-1"}) {
    EXPECT_TRUE(hasVideoWith(harmless)) << harmless;
  }
  EXPECT_FALSE(hasVideoWith(R"({"appLovin": -1})"));
}

class AlwaysReady final : public AdvertisingProvider {
 public:
  explicit AlwaysReady(std::string name) : name_(std::move(name)) {}

  std::string GetProviderName() const override { return name_; }
  bool IsAdReady(AdType /*type*/) override { return true; }

 private:
  std::string name_;
};

// A's share is its weight plus one over the sum of both, at most 1: (1 + 1) / 4 = 0.5, (0 + 1) / 4
// = 0.25, and 1 when both are 0. Minus one takes A out.
TEST(ProviderChoice, GivesTheFirstOneDrawMoreThanItsWeight) {
  const std::pair<const char*, double> cases[] = {{R"({"A": 1, "B": 3})", 0.5},
                                                  {R"({"A": 0, "B": 4})", 0.25},
                                                  {R"({"A": 0, "B": 0})", 1},
                                                  {R"({"A": -1})", 0}};
  constexpr int kDraws = 2000;
  const Runtime runtime;
  for (const auto& [weights, share] : cases) {
    ProviderList providers;
    for (const char* name : {"A", "B"}) providers.Add(std::make_unique<AlwaysReady>(name));
    providers.UpdateProviderSettings(weights);
    std::map<std::string, double> picks;
    for (int draw = 0; draw < kDraws; ++draw) {
      picks[providers.GetBalancedProvider(AdType::Rewarded)->GetProviderName()] += 1.0 / kDraws;
    }
    // At a share of 0.5 the standard deviation over 2000 draws is about 0.011, so 0.04 leaves room
    // for chance. If A was not picked, the map gives 0.
    EXPECT_NEAR(picks["A"], share, 0.04) << weights;
  }
}

}  // namespace
}  // namespace tarnwick
