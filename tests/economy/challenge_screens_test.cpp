/*
 * Plays the challenge screens in a headless game, by taps, drags and skipped time, and compares
 * what is shown with the state that ChallengeManager and CurrencyManager hold. The fixture starts
 * the game and unlocks challenges before each test, so a challenge is active from the first line
 * on. Tests advance frames or wait for a text before they check, because a tap shows its effect
 * only once the game has run on.
 */
#include <chrono>

#include "economy/badge/challenge_button.h"
#include "economy/challenges/challenge_alert.h"
#include "economy/challenges/challenge_manager.h"
#include "economy/challenges/challenge_notification.h"
#include "economy/currency/currency_manager.h"
#include "economy/economy_game.h"
#include "economy/store/store_manager.h"

namespace tarnwick {
namespace {

using namespace std::chrono_literals;
using Phase = PointerInput::Phase;

class ChallengeScreens : public EconomyTest {
 protected:
  void SetUp() override {
    Start();
    ChallengeManager::UnlockChallenges();
  }

  // Looks the challenge up at each call, since a claim, a skip or a restart can put another in its
  // place. It dereferences the pointer, so a challenge must exist.
  static Challenge& Active() { return *ChallengeManager::ActiveChallenge(); }

  void OpenSkipChoices() {
    ChallengeAlert::Open(game->Scene());
    game->Tap("New challenge");
    game->Frame();
  }

  // Both taps land before the screen has been drawn again.
  void DoubleTap(std::string_view what) {
    game->RunUntil([&] { return game->HasSeen(what); });
    // The point is taken once, so the second tap lands on the same spot even if the first has
    // already removed the button.
    const Vec2 point = CentreOf(game->WaitFor(what));
    for (const Phase phase : {Phase::Down, Phase::Up, Phase::Down, Phase::Up}) {
      game->Send(phase, point);
    }
    game->Frame();
  }
};

TEST_F(ChallengeScreens, APrizeIsClaimedOnceAndTheWaitCanBeBoughtOff) {
  Active().SetState(ChallengeState::Completed);
  ChallengeAlert::Open(game->Scene());
  DoubleTap("Claim");
  // One claim pays 5; a second one from the double tap would make it 10.
  EXPECT_EQ(CurrencyManager::CurrentBalance(), 5);
  game->Tap("Continue");

  const std::string next = Active().description;
  game->Tap("Start now");
  game->Tap("No thanks");
  game->Tap("Start now");
  CurrencyManager::AddCurrency(10, false);
  DoubleTap("Pay 3 coins");
  EXPECT_TRUE(game->Sees(next));
  // 5 from the prize and 10 added make 15, less one payment of 3. Paying twice would leave 9.
  EXPECT_EQ(CurrencyManager::CurrentBalance(), 12);

  Start();
  EXPECT_EQ(Active().State(), ChallengeState::Active);
}

TEST_F(ChallengeScreens, TooFewCoinsLeadToTheStoreAndSkipNothing) {
  // One coin short of the price of 3.
  CurrencyManager::SetCurrency(2);
  const std::string before = Active().name;
  OpenSkipChoices();
  game->Tap("Pay 3 coins");
  game->Frame();
  EXPECT_NE(game->FindLive<StoreManager>(), nullptr);
  EXPECT_EQ(Active().name, before);
}

TEST_F(ChallengeScreens, OnlyAWatchedVideoSkips) {
  const std::string before = Active().name;
  // Showing and loading fail once each. Both failures are used up by the time of the double tap
  // below, which then gets its video.
  outside->ads.FailNext(ScriptedAds::kShowRewarded);
  outside->ads.FailNext(ScriptedAds::kLoadRewarded);
  OpenSkipChoices();
  game->Tap("Watch video");
  Settle();
  game->Tap("Watch video");
  game->WaitFor("No video yet");
  game->Tap("Continue");
  game->WaitUntilGone("No video yet");
  EXPECT_EQ(Active().name, before);

  DoubleTap("Watch video");
  Settle();
  EXPECT_NE(Active().name, before);
  EXPECT_TRUE(game->Sees(Active().description));
}

TEST_F(ChallengeScreens, AVideoThatOutlastsTheDialogSkipsNothing) {
  const std::string before = Active().name;
  // The answer of the video is held back until Release, by which time the dialog that asked for it
  // has gone.
  outside->ads.HoldNext(ScriptedAds::kShowRewarded);
  OpenSkipChoices();
  game->Tap("Watch video");
  game->Tap("Close");
  game->WaitUntilGone("Dialog");
  outside->ads.Release();
  Settle();
  EXPECT_EQ(Active().name, before);
}

TEST_F(ChallengeScreens, TheButtonFollowsTheChallengeThroughItsLife) {
  game->Scene().Add(ChallengeButton::Pill());
  // A value below the full 24 hours shows that the pill keeps counting while it is on screen.
  game->WaitFor("23:59:58");
  game->SkipTime(24h);
  game->Run(0.1f);
  EXPECT_TRUE(game->Sees(Active().description));
  Active().SetState(ChallengeState::Completed);
  game->WaitFor("Claim prize");
  ChallengeManager::ClaimChallengePrize();
  // After the claim the pill counts down the wait of 22 hours for the next challenge.
  game->WaitFor("21:59:59");
  game->SkipTime(22h);
  game->WaitFor(Active().ProgressText());
}

TEST_F(ChallengeScreens, AWiderPillGivesTheDescriptionOneLine) {
  // A fixed text makes the line count independent of which challenge was drawn.
  Active().description = "Show four sevens in your final hands";
  const struct {
    float width;
    std::size_t lines;
  } cases[] = {{760, 2}, {960, 1}};
  for (const auto& [width, lines] : cases) {
    SCOPED_TRACE(width);
    Node& pill = game->Scene().Add(ChallengeButton::Pill(width));
    game->Frame();
    const auto& label = *game->Find(Active().description)->Get<Label>();
    EXPECT_EQ(label.Layout().lines.size(), lines);
    EXPECT_LE(label.Layout().size.x, label.GetNode().Size().x);
    // Without this the next round could find the label of the old pill, which has the same text.
    pill.Destroy();
    game->Frame();
  }
}

TEST_F(ChallengeScreens, TheBannerLeavesWhenSwipedUpOrAfterAWhile) {
  for (const float swipe : {60.0f, -60.0f}) {
    bool done = false;
    ChallengeNotification::Open(game->Scene()).AlertDone.connect([&] { done = true; });
    game->Run(1);
    const Vec2 start = CentreOf(game->WaitFor(Active().description));
    game->Drag(start, start + Vec2(0, swipe));
    game->Run(1);
    // Positive y is upwards. The swipe down leaves the banner in place, and it then has to go by
    // itself.
    EXPECT_EQ(done, swipe > 0);
    game->RunUntil([&] { return done; }, 4);
    EXPECT_EQ(game->FindLive<ChallengeNotification>(), nullptr);
  }
}

}  // namespace
}  // namespace tarnwick
