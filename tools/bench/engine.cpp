// What the engine itself costs.
#include <benchmark/benchmark.h>

#include "platform/engine/ui/view.h"
#include "support/headless/headless.h"

namespace tarnwick {
namespace {

// Updating, laying out, listing and comparing a frame of 300 nodes, 75 of them moving.
void FrameOf300Nodes(benchmark::State& state) {
  Headless game;
  for (int tile = 0; tile < 75; ++tile) {
    Node& node = game.Scene().Add(
        Row(Picture("Cards/KH").Height(60), Text("Player", {}), Panel({.fill = kWhite}).Size(20))
            .At(RandomRange(-800.0f, 800.0f), RandomRange(-480.0f, 480.0f))
            .OnTap({}));
    Tween::MoveTo(node, {0, 0}, 1e5f);
  }
  DrawList shown;
  DrawList next;
  for ([[maybe_unused]] auto iteration : state) {
    game.Frame();
    game.GetEngine().Draw(next);
    if (next != shown) std::swap(next, shown);
  }
}
BENCHMARK(FrameOf300Nodes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarnwick
