#include <memory>
#include <set>
#include <string>

#include <gmock/gmock.h>

#include "economy/currency/currency_manager.h"
#include "platform/core/enums.h"
#include "services/account/player_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/scenes/scene_names.h"
#include "services/storage/game_access_layer.h"
#include "services/storage/statistics_access_layer.h"
#include "support/boards/arrangement.h"
#include "support/game/game.h"
#include "support/game/menu_player.h"
#include "support/game/table_player.h"

namespace tarnwick {
namespace {

// Every card, and which way up the table hands and the widow lie.
std::string Snapshot(const GameBoard& board) {
  std::string text = Enums::Name(board.Stage()) + board.Deck().ToShortString();
  for (const PlayerInfo& player : board.Players()) {
    text += fmt::format(" {}:{}", player.hand.ToShortString(), player.tokenCount);
  }
  for (const CardCollection* cards : {&board.Widow(), &board.LeftHand(), &board.RightHand()}) {
    for (const CardPtr& card : *cards)
      text += card->ToShortString() + (card->IsFaceUp() ? "^" : "v");
  }
  return text;
}

class EachVariant : public testing::TestWithParam<GameVariant> {};

INSTANTIATE_TEST_SUITE_P(Table, EachVariant, testing::ValuesIn(Enums::Values<GameVariant>()),
                         [](const auto& info) { return Enums::Name(info.param); });

// The player holds the lowest hand with no token left, so the game is lost as the round ends.
void LoseOnTheLastRound(Game& game, TablePlayer& player) {
  BoardState state = Arrange({.difficulty = Difficulty::Easy,
                              .hands = {"2C,3D,9S", "AH,KH,QH", "4C,5D,10S", "6C,7D,JS"},
                              .tokens = {0, 4, 4, 4}});
  state.gameStage = GameStage::EndRound;
  OpenTable(game, state);
  player.PlayToEnd();
  game.WaitFor("You lost");
}

TEST_P(EachVariant, IsPlayedToItsEndByTapsAndDrags) {
  Game game({.device = {.seed = 11 + static_cast<std::uint64_t>(GetParam())}});
  TablePlayer player(game);
  OpenTable(game, GetParam());
  player.PlayToEnd();

  game.WaitFor(player.Board().LocalPlayerWon() ? "You won!" : "You lost");
  EXPECT_EQ(PlayerManager::GetCurrentLevel(), 2);
  EXPECT_FALSE(GameAccessLayer::SavedGame());
  EXPECT_FALSE(game.GetLog().Contains("Missing resource"));
}

TEST_P(EachVariant, IsResumedAfterQuittingInEachStage) {
  std::set<GameStage> stages = {GameStage::Pick, GameStage::Discard, GameStage::EndRound,
                                GameStage::Completed};
  if (GetParam() == GameVariant::Banking)
    stages.insert({GameStage::Widow, GameStage::WidowDiscard});
  if (GetParam() == GameVariant::Switch) stages.insert(GameStage::SelectHand);

  auto game = std::make_unique<Game>();
  // A new level would bring the joker's introduction.
  CurrencyManager::SetJokerUnlocked(true);
  OpenTable(*game, GetParam(), GameType::Single, Difficulty::Hard);
  for (const GameStage stage : stages) {
    SCOPED_TRACE(Enums::Name(stage));
    std::string before;
    {
      TablePlayer player(*game);
      game->RunUntil(
          [&] {
            if (player.Script().IsGameOver()) OpenTable(*game, GetParam());
            if (player.Board().Stage() != stage && player.IsWaiting()) player.Step();
            return player.Board().Stage() == stage;
          },
          3000);
      before = Snapshot(player.Board());
    }
    Restart(game);
    ASSERT_TRUE(GameAccessLayer::SavedGame());
    if (stage != GameStage::SelectHand) EXPECT_EQ(Snapshot(*GameAccessLayer::SavedGame()), before);
    ResumeTable(*game);
  }
  TablePlayer(*game).PlayRound();
}

TEST(Table, AGameQuitBeforeItsFirstDealIsDealtWhenResumed) {
  auto game = std::make_unique<Game>();
  GameAccessLayer::SaveGame(std::make_shared<GameBoard>(GameConfiguration(GameType::Single)));
  Restart(game);
  ResumeTable(*game);
  TablePlayer player(*game);
  player.Wait();
  EXPECT_EQ(player.Board().HandForPlayerId(0).Count(), kHandSize);
}

TEST(Table, CardsSwappedOntoTheTableStayFaceDownAfterARestart) {
  auto game = std::make_unique<Game>();
  OpenTable(*game, Arrange({.variant = GameVariant::Switch}));
  TablePlayer(*game).Make(SwapMove(0, HandSelectSource::Left));
  Restart(game);
  for (const CardPtr& card : GameAccessLayer::SavedGame()->LeftHand())
    EXPECT_FALSE(card->IsFaceUp());
}

TEST(Table, TheTutorialReportsItsFirstTurnAndRoundOnceAndIsThenOver) {
  Game game;
  AnalyticsManager::InitializeAnalytics();
  game.Run(1);
  TablePlayer player(game);
  OpenTable(game, GameVariant::Regular, GameType::Tutorial);
  player.PlayToEnd();
  EXPECT_EQ(game.Outside().cloud.EventCount("FTUE_CompletedFirstTurnCompletedWelcome"), 1);
  EXPECT_EQ(game.Outside().cloud.EventCount("FTUE_CompletedFirstRound"), 1);

  game.RunUntil([&] {
    if (game.CanTap("Continue")) game.TapAt(CentreOf(*game.Find("Continue")));
    game.Press(Key::Escape);
    return game.GetEngine().SceneName() == Scenes::kMainMenu;
  });
  EXPECT_EQ(GameConfiguration().Type(), GameType::Single);
}

TEST(GameOver, TheSecondClickOfADoubleClickOnContinueWatchesNoVideo) {
  // Short of a level by a little more than a lost game earns, so that Continue leads to the offer
  // of a video, whose Watch comes where Continue was.
  constexpr int kShortBy = 60;
  Game game(ReturningPlayer({}, [] {
    StatisticsAccessLayer::RecordExperience(PlayerManager::ExperienceForLevel(6) - kShortBy -
                                            StatisticsAccessLayer::GetExperience());
  }));
  TablePlayer player(game);
  LoseOnTheLastRound(game, player);
  const auto chips = CurrencyManager::CurrentChipsBalance();
  game.DoubleClick("Continue", 0.12f, "Watch");
  game.Run(1);
  EXPECT_EQ(game.Outside().ads.Count(ScriptedAds::kShowRewarded), 0);
  EXPECT_EQ(game.Outside().ads.Count(ScriptedAds::kShowInterstitial), 0);
  EXPECT_EQ(CurrencyManager::CurrentChipsBalance(), chips);
  game.Tap("Watch");
  EXPECT_EQ(game.Outside().ads.Count(ScriptedAds::kShowRewarded), 1);
}

// A double click on Continue, whose second click comes where the menu's first card does.
TEST(GameOver, ADoubleClickOnContinueLeavesTheMenuThatItLeadsToUntouched) {
  Game game(ReturningPlayer());
  TablePlayer player(game);
  LoseOnTheLastRound(game, player);
  game.DoubleClick("Continue", 0.12f, "Regular");
  game.WaitForScene(Scenes::kMainMenu);
  game.Run(2);
  EXPECT_FALSE(game.Sees("Choose your rivals"));
  game.Tap("Regular");
  EXPECT_TRUE(game.WaitFor("Choose your rivals").IsActive());
}

}  // namespace
}  // namespace tarnwick
