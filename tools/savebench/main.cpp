// Measures what saving after a move costs: from the board to the preferences' file.
#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include <fmt/format.h>

#include "cardgame/ai/random_player.h"
#include "cardgame/rules/game_board.h"
#include "platform/core/enums.h"
#include "platform/desktop/system/sqlite_preferences.h"
#include "services/storage/storage_manager.h"
#include "support/files/temporary_folder.h"
#include "support/headless/headless.h"

namespace tarnwick {
namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr int kGames = 10;

double MillisecondsToSave(const std::shared_ptr<GameBoard>& board) {
  const auto start = Stopwatch::now();
  StorageManager::SaveGame(board);
  // The commit belongs inside the measured span, as the cost asked for reaches down to the file.
  Prefs().Commit();
  return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

// Saves the board in each state from the deal up to the last move. A finished game ends the loop
// before it is saved.
void Measure(GameVariant variant) {
  std::vector<double> times;
  for (int game = 0; game < kGames; ++game) {
    const auto board =
        std::make_shared<GameBoard>(GameConfiguration(GameType::Single, variant, Difficulty::Hard));
    while (board->Stage() != GameStage::GameOver) {
      times.push_back(MillisecondsToSave(board));
      // No move means that the hand cannot go on, so the next one is dealt.
      if (const MovePtr move = SimulatedMove(*board)) {
        board->ApplyMove(move);
      } else {
        board->StartNewHand();
      }
    }
  }
  // The indices below need sorted times, and at least one. With 200 of them, the median is at
  // index 100 and the 99th percentile at 198.
  std::ranges::sort(times);
  fmt::print("{:<14} {:5} saves, median {:.2f} ms, 99th percentile {:.2f} ms\n",
             Enums::Name(variant), times.size(), times[times.size() / 2],
             times[times.size() * 99 / 100]);
}

void MeasureEveryVariant() {
  // The folder and the log are declared before the game and so destroyed after it, which keeps
  // them there for as long as the game uses the preferences.
  const TemporaryFolder folder;
  MemoryLog log;
  const Headless game(
      {.preferences = std::make_shared<SqlitePreferences>(folder.Path() / "preferences", log)});
  // SaveGame is static, so the component has to be in the scene before the first measurement.
  game.Scene().AddChild("Storage").AddComponent<StorageManager>();
  for (const GameVariant variant : Enums::Values<GameVariant>()) Measure(variant);
}

}  // namespace
}  // namespace tarnwick

int main() { tarnwick::MeasureEveryVariant(); }
