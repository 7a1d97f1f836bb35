// One player's balances through every way of earning and spending, from the real menus.
#include <chrono>
#include <cstdint>
#include <memory>

#include <gtest/gtest.h>

#include "economy/challenges/challenge_manager.h"
#include "economy/currency/currency_manager.h"
#include "economy/slots/slot_machine_controller.h"
#include "services/scenes/scene_names.h"
#include "services/storage/statistics_access_layer.h"
#include "support/game/menu_player.h"
#include "support/game/table_player.h"

namespace tarnwick {
namespace {

using namespace std::chrono_literals;

void PrepareVeteran() {
  // Beyond the last level, so that no level's coins come in between.
  StatisticsAccessLayer::RecordExperience(1'000'000);
  // Set after the experience, because the levels passed on the way may pay coins. The expected
  // balances of the fixture start from the same zeros.
  CurrencyManager::SetCurrency(0);
  CurrencyManager::SetChips(0);
}

Game::Setup Veteran() {
  Game::Setup setup;
  // Two challenges that one finished game completes, so that after the first is claimed there is
  // another to pay for.
  setup.device.resources->replacedTexts["Data/Challenges"] = R"([
      {"name": "A", "description": "Finish a game", "type": "PlayGames", "parameters": {"n": "1"}},
      {"name": "B", "description": "Finish a game", "type": "PlayGames", "parameters": {"n": "1"}}])";
  return ReturningPlayer(setup, PrepareVeteran);
}

// Keeps its own account of coins, chips and jokers next to the game's. A test adds or subtracts
// each expected change by hand, and ExpectBalances() then compares the two.
class Balances : public testing::Test {
 protected:
  void TapAll(std::initializer_list<const char*> controls) {
    for (const char* control : controls) game->Tap(control);
  }

  void ExpectBalances(const char* after) const {
    EXPECT_EQ(CurrencyManager::CurrentBalance(), coins) << after;
    EXPECT_EQ(CurrencyManager::CurrentChipsBalance(), chips) << after;
    EXPECT_EQ(CurrencyManager::CurrentJokerBalance(), jokers) << after;
    // Coins and chips must also be on the screen; jokers are compared in the manager alone.
    EXPECT_TRUE(game->Sees(std::to_string(coins)) && game->Sees(std::to_string(chips))) << after;
  }

  void Spin(const char* button) {
    game->Tap(button);
    game->WaitFor("Winnings");
    // Read once the winnings are shown, from the machine that made the draw. The price is not
    // counted here, so the caller subtracts it beforehand.
    const SlotConfiguration& drawn = game->FindLive<SlotMachineController>()->Config();
    coins += drawn.Winnings(SlotItemType::Coins);
    chips += drawn.Winnings(SlotItemType::Chips);
    ExpectBalances(button);
  }

  // An offer may stand in the way.
  void BackToTheMenu() {
    game->RunUntil([&] { return game->GetEngine().SceneName() == Scenes::kMainMenu; });
    game->Run(1);
    if (game->Sees("Take it")) game->Tap("Close");
    game->WaitUntilGone("Dialog");
  }

  void ComeBackAfter(std::chrono::hours time) {
    // The time passes in the old run, and the restart then has to work out what has become due.
    game->SkipTime(time);
    Restart(game);
    BackToTheMenu();
    ExpectBalances("a restart");
  }

  std::unique_ptr<Game> game = std::make_unique<Game>(Veteran());
  std::int64_t coins = 0;
  std::int64_t chips = 0;
  std::int64_t jokers = 0;
};

TEST_F(Balances, FollowBuyingSpinningClaimingAndWatchingOverRestartsAndDays) {
  BackToTheMenu();
  TapAll({"CoinBalance", "Sack of Coins", "Continue"});
  coins += 160;
  TapAll({"Cut Throat", "Unlock now", "Continue"});
  coins -= CurrencyManager::CostForPurchase(UnlockType::CutThroat);
  TapAll({"CoinBalance", "Jokers tab", "Hand of Jokers", "Continue"});
  coins -= CurrencyManager::CostForPurchase(UnlockType::JokerPack1);
  jokers += 5;
  TapAll({"ChipBalance", "Free Chips", "Continue"});
  chips += 50;
  ExpectBalances("the store");

  TapAll({"Online", "Daily bonus"});
  Spin("Spin");
  // Before Spin(), which compares the balances as its last step.
  coins -= 10;
  Spin("Spin for 10");
  Spin("Free spin");

  ComeBackAfter(1h);
  StartGameFromMenu(*game, GameVariant::CutThroat);
  TablePlayer(*game).PlayToEnd();
  ComeBackAfter(1h);
  TapAll({"Challenge", "Claim", "Continue"});
  coins += ChallengeManager::kPrize;
  TapAll({"Start now", "Pay 3 coins", "Continue"});
  // Must agree with the 3 coins named on the button, or the next comparison fails.
  coins -= ChallengeManager::kSkipCost;
  TapAll({"Online", "Daily bonus"});
  game->WaitFor("Free spin");
  // Two hours have been skipped since the daily spin.
  EXPECT_FALSE(game->Sees("Spin")) << "the daily spin is not due yet";
  ExpectBalances("the challenge");

  ComeBackAfter(72h);
  TapAll({"Online", "Daily bonus"});
  Spin("Spin");
  // No time passes here: this checks that the last winnings were saved.
  ComeBackAfter(0h);
}

}  // namespace
}  // namespace tarnwick
