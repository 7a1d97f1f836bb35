// What a frame of a table costs while games are played at it.
#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "economy/currency/currency_manager.h"
#include "support/game/game.h"
#include "support/game/table_player.h"

namespace tarnwick {
namespace {

using Clock = std::chrono::steady_clock;

// Times the frames alone, and not the player's thinking between them.
void RunTable(benchmark::State& state, GameVariant variant, bool paints) {
  Game game({.device = {.screenSize = {1280, 720}}});
  CurrencyManager::SetJokerUnlocked(true);
  OpenTable(game, variant);
  TablePlayer player(game);
  Engine& engine = game.GetEngine();
  DrawList shown;
  DrawList next;
  std::vector<double> times;
  for ([[maybe_unused]] auto iteration : state) {
    // The player is asked to step only when it is waiting and the draw gives 0, so most frames
    // pass without a move. A step that returns false leads to a new table of the same variant. All
    // this happens before the clock is read.
    if (player.IsWaiting() && RandomRange(0, 30) == 0 && !player.Step()) OpenTable(game, variant);

    const auto start = Clock::now();
    engine.Frame(1.0f / 30);
    engine.Draw(next);
    // Swapping keeps both lists' storage in use from frame to frame, and shown stays the last list
    // that differed.
    if (next != shown) std::swap(next, shown);
    // Paints even when nothing has changed, so a painted frame bears its full cost each time.
    if (paints) game.GetHost().Paint(shown, engine.ScreenSize(), engine.Time());
    times.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    state.SetIterationTime(times.back());
  }
  std::ranges::sort(times);
  // Of 3000 sorted times this is the one at index 2970, with 29 at or above it.
  state.counters["p99_ms"] = 1000 * times.at(times.size() * 99 / 100);
}

void TableFrame(benchmark::State& state, GameVariant variant) { RunTable(state, variant, false); }

// With the software renderer, at 1280 x 720.
void PaintedTableFrame(benchmark::State& state, GameVariant variant) {
  RunTable(state, variant, true);
}

// A fixed count makes the percentile rest on equally many frames in each run; 3000 frames of a
// thirtieth of a second advance the engine by 100 seconds.
void OverSeveralRounds(benchmark::internal::Benchmark* run) {
  run->UseManualTime()->Iterations(3000)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(TableFrame, Regular, GameVariant::Regular)->Apply(OverSeveralRounds);
BENCHMARK_CAPTURE(TableFrame, Banking, GameVariant::Banking)->Apply(OverSeveralRounds);
BENCHMARK_CAPTURE(PaintedTableFrame, Regular, GameVariant::Regular)->Apply(OverSeveralRounds);
BENCHMARK_CAPTURE(PaintedTableFrame, Banking, GameVariant::Banking)->Apply(OverSeveralRounds);

}  // namespace
}  // namespace tarnwick
