// Uniform random draws that are the same for the same seed on every standard library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <span>

namespace tarnwick {

class Random {
 public:
  explicit Random(std::uint64_t seed) : engine_(seed) {}

  std::uint64_t Bits() { return engine_(); }
  // From `min` up to but not including `max`; `min` when that range is empty.
  int Range(int min, int max);
  // From `min` to `max`, both included.
  float Range(float min, float max);

 private:
  std::mt19937_64 engine_;
};

// Draws from the current runtime's generator.
int RandomRange(int min, int max);
float RandomRange(float min, float max);

// Draws one of the weights' indices, with one draw from 0 up to their sum: the first whose running
// total is greater than or equal to it. So a draw of 0 takes a leading weight of 0, and only a
// negative weight leaves no running total there.
std::optional<std::size_t> DrawByWeight(std::span<const int> weights);

}  // namespace tarnwick
