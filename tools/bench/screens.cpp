// What the whole game costs when it is painted in software at 1280 x 720, in processor time.
#include <algorithm>
#include <ctime>
#include <fstream>
#include <utility>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include "platform/core/enums.h"
#include "services/scenes/scene_names.h"
#include "services/scenes/ui_manager.h"
#include "support/game/menu_player.h"
#include "support/game/table_player.h"

namespace tarnwick {
namespace {

constexpr double kMebibyte = 1024 * 1024;

double ProcessorSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

double ResidentMebibytes() {
  std::size_t pages = 0;
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return static_cast<double>(pages * sysconf(_SC_PAGESIZE)) / kMebibyte;
}

// A veteran's game that paints every frame, as the window does.
class PaintedGame {
 public:
  PaintedGame() {
    game.FrameEnded.connect([this] { Paint(); });
    game.Run(5);
  }

  // Of those since the last call.
  double LongestFrame() { return std::exchange(longestFrame_, 0); }

  void GoTo(const char* scene) {
    UIManager::TransitionToScene(scene, true, false);
    game.WaitForScene(scene);
  }

  Game game{ReturningPlayer({.device = {.screenSize = {1280, 720}}}, UnlockEverything)};

 private:
  void Paint() {
    Engine& engine = game.GetEngine();
    engine.Draw(drawing_);
    game.GetHost().Paint(drawing_, engine.ScreenSize(), engine.Time());
    const double now = ProcessorSeconds();
    longestFrame_ = std::max(longestFrame_, now - std::exchange(frameStart_, now));
  }

  DrawList drawing_;
  double frameStart_ = ProcessorSeconds();
  double longestFrame_ = 0;
};

// Ten milliseconds are one per cent of a core.
void SecondOfStillMenu(benchmark::State& state) {
  PaintedGame painted;
  for ([[maybe_unused]] auto iteration : state) painted.game.Run(1);
}
BENCHMARK(SecondOfStillMenu)->Iterations(60)->Unit(benchmark::kMillisecond);

// The longest frame from the start of the fade until the new scene has been on show for a second.
// Each scene stays long enough for the other's pictures to be let go.
void SceneChange(benchmark::State& state, const char* from, const char* to, GameVariant variant) {
  PaintedGame painted;
  GameConfiguration().SetVariant(variant);
  for ([[maybe_unused]] auto iteration : state) {
    if (painted.game.GetEngine().SceneName() != from) painted.GoTo(from);
    painted.game.Run(5);
    painted.LongestFrame();
    painted.GoTo(to);
    painted.game.Run(1);
    state.SetIterationTime(painted.LongestFrame());
  }
}

void FiveTimes(benchmark::internal::Benchmark* run) {
  run->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
}

using namespace Scenes;
using enum GameVariant;
BENCHMARK_CAPTURE(SceneChange, ToRegular, kMainMenu, kGame, Regular)->Apply(FiveTimes);
BENCHMARK_CAPTURE(SceneChange, ToBanking, kMainMenu, kBankingGame, Banking)->Apply(FiveTimes);
BENCHMARK_CAPTURE(SceneChange, ToSwitch, kMainMenu, kSwitchGame, Switch)->Apply(FiveTimes);
BENCHMARK_CAPTURE(SceneChange, ToLobby, kMainMenu, kOnlineLobby, Regular)->Apply(FiveTimes);
BENCHMARK_CAPTURE(SceneChange, ToMenu, kGame, kMainMenu, Regular)->Apply(FiveTimes);

void PlayEveryVariant(PaintedGame& painted) {
  Game& game = painted.game;
  for (const GameVariant variant : Enums::Values<GameVariant>()) {
    OpenTable(game, variant);
    TablePlayer(game).PlayToEnd();
    game.Run(5);
    painted.GoTo(kMainMenu);
    game.Run(5);
  }
  // What the doubles remember is not the game's memory.
  game.GetLog().Clear();
  game.GetHost().playedSounds.clear();
  game.Outside().cloud.events.clear();
}

// Memory in the menu after a game of each variant, and after an hour more of them.
void HourOfPlay(benchmark::State& state) {
  PaintedGame painted;
  const auto note = [&state](const std::string& when) {
    const auto heap = mallinfo2();
    state.counters["heap_MiB_" + when] =
        static_cast<double>(heap.uordblks + heap.hblkhd) / kMebibyte;
    state.counters["resident_MiB_" + when] = ResidentMebibytes();
  };
  PlayEveryVariant(painted);
  note("before");
  for ([[maybe_unused]] auto iteration : state) {
    const Engine& engine = painted.game.GetEngine();
    for (const double end = engine.Time() + 3600; engine.Time() < end;) PlayEveryVariant(painted);
  }
  note("later");
}
BENCHMARK(HourOfPlay)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tarnwick
