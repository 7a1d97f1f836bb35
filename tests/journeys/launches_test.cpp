// From the menu to a table and back, over more than one launch.
#include <gtest/gtest.h>

#include "services/account/player_manager.h"
#include "services/scenes/scene_names.h"
#include "support/game/menu_player.h"
#include "support/game/table_player.h"

namespace tarnwick {
namespace {

// The reference outlives the local TablePlayer, so it has to lead to the game's own board. A
// caller that needs a value after a Restart copies it out first, as the hand below is.
const GameBoard& BoardAtTable(Game& game) {
  TablePlayer player(game);
  player.Wait();
  return player.Board();
}

TEST(FirstLaunch, LeadsFromTheWelcomeThroughTheTutorialToTheMenu) {
  auto game = std::make_unique<Game>();
  game->Tap("Play a first game");
  WaitForSceneAfterMenu(*game, Scenes::kGame);
  EXPECT_EQ(BoardAtTable(*game).Configuration(),
            GameConfiguration(GameType::Tutorial, GameVariant::Regular, Difficulty::Easy));
  TablePlayer(*game).PlayToEnd();
  // The predicate taps as well as looks: Continue and Close are pressed whenever they can be, in
  // whichever order they come, until the menu's options are there.
  game->RunUntil(
      [&] {
        for (const char* button : {"Continue", "Close"}) {
          if (game->CanTap(button)) game->TapAt(CentreOf(*game->Find(button)));
        }
        return game->Sees("SinglePlayerOptions");
      },
      60);
  EXPECT_EQ(PlayerManager::GetCurrentLevel(), 2);
  EXPECT_TRUE(game->Sees("WON"));

  Restart(game);
  game->WaitFor("SinglePlayerOptions");
}

TEST(SecondLaunch, OffersTheUnfinishedGameFirstAndResumesIt) {
  auto game = std::make_unique<Game>(ReturningPlayer({}, UnlockEverything));
  StartGameFromMenu(*game, GameVariant::Banking, Difficulty::Hard);
  const std::string hand = BoardAtTable(*game).HandForPlayerId(0).ToShortString();

  // The saved game is a Banking one at Hard. The second pass asks for a Regular game at Easy
  // instead, which has to bring up the same Resume and not a new deal; the equal hand shows that
  // it did.
  for (const bool fromPrompt : {false, true}) {
    Restart(game);
    EXPECT_LT(CentreOf(game->WaitFor("Hard game in progress")).x,
              CentreOf(*game->Find("Online")).x);
    if (fromPrompt) {
      game->Tap("Regular");
      game->Tap("Easy");
    }
    game->Tap("Resume");
    WaitForSceneAfterMenu(*game, Scenes::kBankingGame);
    EXPECT_EQ(BoardAtTable(*game).HandForPlayerId(0).ToShortString(), hand);
  }
}

TEST(SecondLaunch, ANewGameOverASavedTutorialIsNoTutorial) {
  auto game = std::make_unique<Game>();
  game->Tap("Play a first game");
  WaitForSceneAfterMenu(*game, Scenes::kGame);
  // Called for its wait alone, so that the tutorial has reached the table before the restart.
  BoardAtTable(*game);
  UnlockEverything();

  Restart(game);
  StartGameFromMenu(*game, GameVariant::CutThroat, Difficulty::Medium);
  EXPECT_EQ(BoardAtTable(*game).Configuration(),
            GameConfiguration(GameType::Single, GameVariant::CutThroat, Difficulty::Medium));
}

}  // namespace
}  // namespace tarnwick
