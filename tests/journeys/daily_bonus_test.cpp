#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "economy/currency/currency_manager.h"
#include "economy/slots/daily_bonus_alert.h"
#include "services/storage/statistics_access_layer.h"
#include "services/storage/storage_manager.h"
#include "support/game/menu_player.h"
#include "support/game/stage.h"

namespace tarnwick {
namespace {

// The text of the countdown to the next bonus, empty while there is none on screen.
std::string Countdown(const Game& game) {
  const std::string shown = CurrencyManager::TimeLeftForDailyBonus();
  return game.Sees(shown) ? shown : std::string();
}

class DailyBonus : public testing::Test {
 protected:
  void Open() {
    alert = DailyBonusAlert::Open(SetStage(*game));
    game->Run(0.5f);
  }

  const SlotConfiguration& Drawn() const {
    return game->FindLive<SlotMachineController>()->Config();
  }

  static std::array<std::int64_t, 3> Holdings() {
    return {CurrencyManager::CurrentChipsBalance(), CurrencyManager::CurrentBalance(),
            StatisticsAccessLayer::GetExperience()};
  }

  // Checks that the reels stop on what was drawn, and that exactly that is paid.
  void Spin(std::string_view button, int cost = 0) {
    game->RunUntil([&] { return game->CanTap(button); });
    const auto [chips, coins, experience] = Holdings();
    game->Tap(button);
    game->WaitFor("Winnings");
    const auto reels = game->Scene().GetAll<SlotReelController>();
    for (std::size_t reel = 0; reel < reels.size(); ++reel) {
      EXPECT_EQ(reels[reel]->WinResult(), Drawn().reels[reel].targetIndex);
    }
    EXPECT_THAT(Holdings(),
                testing::ElementsAre(chips + Drawn().Winnings(SlotItemType::Chips),
                                     coins - cost + Drawn().Winnings(SlotItemType::Coins),
                                     experience + Drawn().Winnings(SlotItemType::Experience)));
  }

  void SetUp() override {
    StorageManager::SetLocalFlag(CurrencyManager::kDisplayedSlotIntroFlag, true);
    // Far from the next level, whose coins and alert would get in the way.
    StatisticsAccessLayer::RecordExperience(1'000'000);
  }

  std::unique_ptr<Game> game = std::make_unique<Game>();
  Handle<DailyBonusAlert> alert;
};

TEST_F(DailyBonus, MustBeSpunThenWaitsTwentyTwoHoursAcrossARestart) {
  Open();
  game->Press(Key::Escape);
  EXPECT_FALSE(game->Sees("Close") || alert->IsClosing());
  Spin("Spin");
  Spin("Free spin");
  Spin("Spin for 10", 10);
  EXPECT_EQ(Drawn().multiplier, 2);
  game->Tap("Close");

  Restart(game);
  game->SkipTime(std::chrono::hours(21));
  EXPECT_FALSE(CurrencyManager::ShouldDisplayDailyBonus());
  game->SkipTime(std::chrono::hours(1));
  EXPECT_TRUE(CurrencyManager::ShouldDisplayDailyBonus());
}

TEST_F(DailyBonus, ThatFallsDueWhileTheDialogIsOpenCanBeSpunOnlyOnce) {
  Open();
  Spin("Spin");
  game->SkipTime(std::chrono::hours(23));
  Spin("Spin");
  game->Run(4);
  EXPECT_FALSE(game->Sees("Spin"));
  EXPECT_TRUE(game->CanTap("Free spin"));
}

TEST_F(DailyBonus, APaidSpinNeedsItsCoinsAndIsNotLostByQuittingWhileItTurns) {
  Open();
  Spin("Spin");
  CurrencyManager::SetCurrency(9);
  game->Tap("Spin for 10");
  game->WaitFor("Sack of Coins");
  game->Press(Key::Escape);
  EXPECT_EQ(CurrencyManager::CurrentBalance(), 9);

  CurrencyManager::SetCurrency(10);
  game->Tap("Spin for 10");
  const auto chips = CurrencyManager::CurrentChipsBalance() + Drawn().Winnings(SlotItemType::Chips);
  Restart(game);
  EXPECT_EQ(CurrencyManager::CurrentChipsBalance(), chips);
}

TEST_F(DailyBonus, HastyTapsOnAPaidSpinPayForOneSpin) {
  Open();
  Spin("Spin");
  game->RunUntil([&] { return game->HasSeen("Spin for 10"); });
  CurrencyManager::SetCurrency(100);
  // Twice within one frame, and once more in the next.
  const Vec2 point = CentreOf(*game->Find("Spin for 10"));
  game->Send(PointerInput::Phase::Down, point);
  game->Send(PointerInput::Phase::Up, point);
  game->TapAt(point);
  game->TapAt(point);
  game->WaitFor("Winnings");
  EXPECT_EQ(CurrencyManager::CurrentBalance(), 100 - 10 + Drawn().Winnings(SlotItemType::Coins));
}

TEST_F(DailyBonus, EveryDailyDrawCoversTheLowestStakeAndLaterOnesPayHalf) {
  const auto leastChips = [] {
    int least = std::numeric_limits<int>::max();
    for (int draw = 0; draw < 2000; ++draw) {
      least = std::min(
          least, SlotManager::CreateSlotConfiguration("daily", 0)->Winnings(SlotItemType::Chips));
    }
    return least;
  };
  EXPECT_EQ(leastChips(), CurrencyManager::ChipsBetForLevel(0));
  CurrencyManager::SetChipsCurrencyUnlocked(true);
  CurrencyManager::StartDailyBonusCountDown();
  EXPECT_EQ(leastChips(), CurrencyManager::ChipsBetForLevel(0) / 2);
}

TEST_F(DailyBonus, AFixedTargetSurvivesTheShuffleAndABadTableLeavesADialogThatCloses) {
  const auto useReel = [&](const std::string& reel) {
    game->GetDevice().resources->replacedTexts["Data/SlotMachines"] =
        fmt::format(R"({{"daily": [{{"reels": [{0}, {0}, {0}]}}]}})", reel);
    Restart(game);
  };
  useReel(
      R"({"targetIndex": 1, "items": [{"type": "None", "odds": 9}, {"type": "Coins", "quantity": 7},
              {"type": "None"}, {"type": "None"}, {"type": "None"}]})");
  for (int draw = 0; draw < 50; ++draw) {
    ASSERT_EQ(SlotManager::CreateSlotConfiguration("daily", 0)->Winnings(SlotItemType::Coins), 21);
  }

  useReel(R"({"items": []})");
  EXPECT_TRUE(game->GetLog().Contains("Data/SlotMachines"));
  Open();
  game->Tap("Close");
  game->RunUntil([&] { return !alert; });
}

// The reels spin at a frame rate of their own, which the screens after the machine do not keep.
TEST_F(DailyBonus, GivesTheGamesFrameRateBackWhenTheMachineGoes) {
  const int rate = game->GetEngine().TargetFrameRate();
  Open();
  EXPECT_GT(game->GetEngine().TargetFrameRate(), rate);
  Spin("Spin");
  game->Tap("Close");
  game->RunUntil([&] { return !alert; });
  game->Run(1);
  EXPECT_EQ(game->GetEngine().TargetFrameRate(), rate);
}

// Lets `seconds` pass as a still window would: from one thing due to the next, a few a second at
// most.
void RestFor(Game& game, double seconds) {
  const double end = game.GetEngine().Time() + seconds;
  while (game.GetEngine().Time() < end) {
    const double left = end - game.GetEngine().Time();
    const double due = std::max(game.GetEngine().SecondsUntilDue().value_or(left), 0.125);
    game.Rest(static_cast<float>(std::min(due, left)));
  }
}

// A still screen has work only when its countdown is next to change, so its window sleeps until
// then: the menu's challenge clock, then the online options' daily bonus clock.
TEST(DailyBonusCountdown, WakesAStillMenuOnlyForEachSecondOfItsClock) {
  Game game(ReturningPlayer({}, [] { CurrencyManager::StartDailyBonusCountDown(); }));
  game.WaitFor("Online");
  for (const bool online : {false, true}) {
    if (online) game.Tap("Online");
    // The start's own checks come once a second for a while.
    RestFor(game, 15);
    EXPECT_EQ(Countdown(game).empty(), !online);
    for (int second = 0; second < 10; ++second) {
      const std::vector<std::string> shown = game.Texts();
      const std::optional<double> due = game.GetEngine().SecondsUntilDue();
      ASSERT_THAT(due, testing::Optional(testing::AllOf(testing::Gt(0.0), testing::Le(1.0))));
      game.Rest(static_cast<float>(*due));
      EXPECT_NE(game.Texts(), shown) << "wake " << second << " shows nothing new";
    }
  }
}

}  // namespace
}  // namespace tarnwick
