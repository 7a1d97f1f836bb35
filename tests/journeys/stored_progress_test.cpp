// The player's progress in the real preferences' file, through damage done to it under the game.
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "economy/currency/currency_manager.h"
#include "platform/desktop/system/sqlite_preferences.h"
#include "services/account/player_manager.h"
#include "services/scenes/scene_names.h"
#include "services/storage/game_access_layer.h"
#include "support/files/temporary_folder.h"
#include "support/game/menu_player.h"
#include "support/game/table_player.h"

namespace tarnwick {
namespace {

struct Progress {
  int level = 0;
  std::int64_t coins = 0, chips = 0, jokers = 0;
  std::string savedHand;

  static Progress Now() {
    const auto saved = GameAccessLayer::SavedGame();
    return {PlayerManager::GetCurrentLevel(), CurrencyManager::CurrentBalance(),
            CurrencyManager::CurrentChipsBalance(), CurrencyManager::CurrentJokerBalance(),
            saved ? saved->HandForPlayerId(0).ToShortString() : ""};
  }

  bool operator==(const Progress&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Progress& progress) {
    return out << fmt::format("level {}, {} coins, {} chips, {} jokers, saved hand '{}'",
                              progress.level, progress.coins, progress.chips, progress.jokers,
                              progress.savedHand);
  }
};

class StoredProgress : public testing::Test {
 protected:
  // Each launch opens the file afresh, as a new process would.
  std::unique_ptr<Game> Launch(Game::Setup setup) {
    setup.device.preferences = std::make_shared<SqlitePreferences>(file, log);
    return std::make_unique<Game>(setup);
  }

  // Closing the file, which moves what it holds out of its log.
  static void Quit(std::unique_ptr<Game>& game, Game::Setup& next) {
    next = game->NextLaunch();
    next.device.preferences.reset();
    game.reset();
  }

  TemporaryFolder folder;
  std::filesystem::path file = folder.Path() / "preferences.db";
  MemoryLog log;
};

TEST_F(StoredProgress, OutlastsItsFileBeingTruncatedBetweenTwoFrames) {
  Game::Setup first;
  first.device.preferences = std::make_shared<SqlitePreferences>(file, log);
  Game::Setup next = ReturningPlayer(first, UnlockEverything);
  first = {};
  auto game = Launch(next);
  StartGameFromMenu(*game, GameVariant::Banking, Difficulty::Hard);
  TablePlayer(*game).Step();
  Quit(game, next);

  game = Launch(next);
  game->Frame();
  std::filesystem::resize_file(file, 0);
  game->Tap("Resume");
  WaitForSceneAfterMenu(*game, Scenes::kBankingGame);
  {
    TablePlayer table(*game);
    for (int move = 0; move < 3; ++move) table.Step();
  }
  game->Run(1);
  const Progress played = Progress::Now();
  ASSERT_EQ(played.level, 2);
  ASSERT_FALSE(played.savedHand.empty());
  Quit(game, next);

  game = Launch(next);
  EXPECT_EQ(Progress::Now(), played);
  EXPECT_TRUE(game->Sees("Hard game in progress"));
  EXPECT_TRUE(log.Contains("damaged"));
}

}  // namespace
}  // namespace tarnwick
