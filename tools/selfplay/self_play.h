// Single-player games that play themselves, for soak runs and benchmarks.
#pragma once

#include <cstdint>
#include <ostream>

#include "cardgame/rules/game_configuration.h"

namespace tarnwick {

struct SelfPlayOptions {
  GameVariant variant = GameVariant::Regular;
  Difficulty difficulty = Difficulty::Easy;
  int games = 1000;
  std::uint64_t seed = 1;
};

// One line of JSON with the number of games and moves, and the speed of playing and of saving.
void Benchmark(const SelfPlayOptions& options, std::ostream& out);

// One line of JSON for every state of every board, with the move that led to it.
void Trace(const SelfPlayOptions& options, std::ostream& out);

// One line of JSON with the number of games and moves and a digest of every move, which changes
// whenever the rules or the computer players play differently.
void Signature(const SelfPlayOptions& options, std::ostream& out);

}  // namespace tarnwick
