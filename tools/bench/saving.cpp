// What saving after a move costs: from the board to the preferences' file.
#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "cardgame/ai/random_player.h"
#include "platform/desktop/system/sqlite_preferences.h"
#include "platform/engine/engine.h"
#include "services/storage/storage_manager.h"
#include "support/files/temporary_folder.h"
#include "support/headless/headless.h"

namespace tarnwick {
namespace {

using Stopwatch = std::chrono::steady_clock;

// Moves the same board on by one step and returns it. With no board yet, or once the game is over,
// it returns a new one, so the caller has a board to save each time.
std::shared_ptr<GameBoard> AfterNextMove(std::shared_ptr<GameBoard> board, GameVariant variant) {
  if (board && board->Stage() == GameStage::Completed) {
    board->StartNewHand();
  } else if (board) {
    board->ApplyMove(SimulatedMove(*board));
  }
  // The stage is read again because the move just made may have ended the game.
  if (board && board->Stage() != GameStage::GameOver) return board;
  return std::make_shared<GameBoard>(
      GameConfiguration(GameType::Single, variant, Difficulty::Hard));
}

// The board has already been moved on when this is called, so the time covers only the save and
// the commit.
double SecondsToSave(const std::shared_ptr<GameBoard>& board) {
  const auto start = Stopwatch::now();
  StorageManager::SaveGame(board);
  GetEngine().CommitPreferences();
  return std::chrono::duration<double>(Stopwatch::now() - start).count();
}

void SaveAfterAMove(benchmark::State& state, GameVariant variant) {
  // Locals are destroyed in reverse, so the game goes before the log and the folder that its
  // preferences were made with.
  const TemporaryFolder folder;
  MemoryLog log;
  const Headless game(
      {.preferences = std::make_shared<SqlitePreferences>(folder.Path() / "preferences", log)});
  game.Scene().AddChild("Storage").AddComponent<StorageManager>();
  std::shared_ptr<GameBoard> board;
  std::vector<double> times;
  for ([[maybe_unused]] auto iteration : state) {
    board = AfterNextMove(board, variant);
    state.SetIterationTime(times.emplace_back(SecondsToSave(board)));
  }
  std::ranges::sort(times);
  // With 200 saves these are the entries at 100 and 198 of the sorted times. Both indexes stay
  // below the size as long as there was one iteration.
  state.counters["median_ms"] = 1000 * times[times.size() / 2];
  state.counters["p99_ms"] = 1000 * times[times.size() * 99 / 100];
}

// Manual time makes the library count what SetIterationTime is given, in seconds. Otherwise
// choosing and applying the move would be counted too.
void InMilliseconds(benchmark::internal::Benchmark* benchmark) {
  benchmark->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(SaveAfterAMove, Regular, GameVariant::Regular)->Apply(InMilliseconds);
BENCHMARK_CAPTURE(SaveAfterAMove, CutThroat, GameVariant::CutThroat)->Apply(InMilliseconds);
BENCHMARK_CAPTURE(SaveAfterAMove, NoElimination, GameVariant::NoElimination)->Apply(InMilliseconds);
BENCHMARK_CAPTURE(SaveAfterAMove, Banking, GameVariant::Banking)->Apply(InMilliseconds);
BENCHMARK_CAPTURE(SaveAfterAMove, Switch, GameVariant::Switch)->Apply(InMilliseconds);

}  // namespace
}  // namespace tarnwick
