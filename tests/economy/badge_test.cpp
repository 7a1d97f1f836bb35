/*
 * Puts a PlayerInfoNode into a scene and checks that its texts, bar, overlay and events follow the
 * player's account, balances, level and special offer. Show fills the badge and bar handles and
 * starts counting level-ups, so it must come before a test uses them; ReachLevel changes the
 * experience behind the badge.
 */
#include <chrono>

#include <gmock/gmock.h>

#include "economy/alerts/level_up_alert.h"
#include "economy/badge/player_info_node.h"
#include "economy/currency/currency_manager.h"
#include "economy/economy_game.h"
#include "services/account/player_manager.h"
#include "services/storage/statistics_access_layer.h"

namespace tarnwick {
namespace {

class Badge : public EconomyTest {
 protected:
  void Show(View view) {
    game->Scene().Add(std::move(view).As(badge).As(bar));
    badge->PlayerInfoLevelUp.connect([this] { ++levelUps; });
    game->Frame();
  }

  // RecordExperience adds, so only the difference is recorded: ReachLevel(2, 20) and then
  // ReachLevel(2, 100) add 80 the second time.
  static void ReachLevel(int level, int beyond = 0) {
    StatisticsAccessLayer::RecordExperience(PlayerManager::ExperienceForLevel(level) + beyond -
                                            PlayerManager::GetExperience());
  }

  Handle<PlayerInfoNode> badge;
  Handle<ProgressBar> bar;
  int levelUps = 0;
};

TEST_F(Badge, FollowsTheBalancesAndHidesCoinsUntilTheyAreEnabled) {
  Show(PlayerInfoNode::TopBar());
  EXPECT_TRUE(game->Sees(PlayerManager::GetPlayerName()));
  CurrencyManager::AddChips(1250, false);
  game->Frame();
  EXPECT_TRUE(game->Sees("1250"));
  EXPECT_FALSE(game->Sees("CoinBalance"));
  CurrencyManager::CurrencySynchronized({{"CO", 45}});
  game->Frame();
  EXPECT_TRUE(game->Sees("45"));
}

TEST_F(Badge, EachPartRaisesItsOwnEventWithOneSound) {
  // Coins stay hidden until they are enabled, and the test has to tap their part.
  CurrencyManager::SetCurrencyUnlocked(true);
  Show(PlayerInfoNode::TopBar());
  std::string taps;
  badge->PlayerInfoSelected.connect([&] { taps += "profile "; });
  badge->PlayerInfoStoreSelected.connect([&] { taps += "coins "; });
  badge->PlayerInfoChipsStoreSelected.connect([&] { taps += "chips "; });
  for (const char* part : {"Level 1", "CoinBalance", "ChipBalance"}) game->Tap(part);
  EXPECT_EQ(taps, "profile coins chips ");
  EXPECT_EQ(game->GetHost().playedSounds.size(), 3U);
  badge->SetInteractable(false);
  EXPECT_FALSE(game->CanTap("Profile"));
}

TEST_F(Badge, ShowsAnOfferForAsLongAsItRuns) {
  Show(PlayerInfoNode::TopBar());
  EXPECT_FALSE(game->Sees("Special offer"));
  CurrencyManager::StartSpecialOfferCountDown();
  game->WaitFor("47:59:58");
  // The offer runs for 48 hours and its first seconds are already gone, so two days more end it.
  game->SkipTime(std::chrono::days(2));
  game->Frame();
  EXPECT_FALSE(game->Sees("Special offer"));
}

TEST_F(Badge, ALevelIsAnnouncedOnceWhenTheBarIsFull) {
  Show(PlayerInfoNode::Pill({.animatedUpdates = true}));
  ReachLevel(2, 20);
  game->Run(0.5f);
  // More experience arrives while the bar is still moving. The level may change only when the bar
  // is full, after which it starts again near 0, and both gains together raise a single event.
  ReachLevel(2, 100);
  badge->UpdatePlayerInfo(true);
  EXPECT_TRUE(game->Sees("Level 1"));
  game->WaitFor("Level 2", 0.7f);
  EXPECT_LT(bar->Progress(), 0.05f);
  game->Run(1.2f);
  EXPECT_EQ(levelUps, 1);
  EXPECT_FLOAT_EQ(bar->Progress(), PlayerManager::GetLevelCompletionPercent());
}

TEST_F(Badge, OneThatIsUpdatedByHandWaitsToBeTold) {
  Show(PlayerInfoNode::Pill({.applyUpdatesAutomatically = false}));
  badge->UpdatePlayerInfo(false);
  ReachLevel(3);
  game->Run(2);
  EXPECT_TRUE(game->Sees("Level 1"));
  badge->UpdatePlayerInfo(false);
  EXPECT_TRUE(game->Sees("Level 3"));
  // An update without animation jumps from level 1 to 3 and raises no event.
  EXPECT_EQ(levelUps, 0);
}

TEST_F(Badge, MarksAnAccountThatIsStillLoading) {
  PlayerManager::RegisterEmailAccount("Mary", "mary@tarnwick.example", "s3cret-word");
  Settle();
  // Set before the restart, so that the stored credentials are still being read when the badge
  // appears.
  beforeStart = [](OutsideDoubles& doubles) { doubles.credentials.HoldNext("Read"); };
  Start();
  Show(PlayerInfoNode::TopBar());
  EXPECT_TRUE(badge->GetNode().Find("Overlay")->IsActive());
  outside->credentials.Release();
  Settle();
  EXPECT_FALSE(badge->GetNode().Find("Overlay")->IsActive());
  EXPECT_TRUE(game->Sees("Mary"));
}

TEST_F(Badge, TheLevelUpAlertShowsTheCoinsWithoutGrantingThemAgain) {
  ReachLevel(5);
  // Taken after the level is reached, so any coins it brought are already in; the alert may only
  // show them.
  const auto balance = CurrencyManager::CurrentBalance();
  bool done = false;
  LevelUpAlert::Open(game->Scene()).AlertDone.connect([&] { done = true; });
  game->Tap("Continue");
  game->Run(1);
  EXPECT_TRUE(game->Sees("5"));
  EXPECT_TRUE(game->Sees("+" + std::to_string(PlayerManager::GetCoinsForLevel(5))));
  EXPECT_FALSE(done);
  // The first Continue brought up the coins; only this second one closes the alert.
  game->Tap("Continue");
  game->RunUntil([&] { return done; });
  EXPECT_EQ(CurrencyManager::CurrentBalance(), balance);
}

}  // namespace
}  // namespace tarnwick
