#include "platform/core/random.h"

#include <cmath>

#include "platform/core/runtime.h"
#include "platform/core/saturating.h"

namespace tarnwick {

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // The span is at most 2^32, so the bias of the remainder is at most one part in 2^32.
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Bits() % span));
}

float Random::Range(float min, float max) {
  constexpr std::uint64_t kLargest = (1U << 24U) - 1;  // what a float holds exactly
  return std::lerp(min, max, static_cast<float>(Bits() & kLargest) / kLargest);
}

int RandomRange(int min, int max) { return Runtime::Current().GetRandom().Range(min, max); }

float RandomRange(float min, float max) { return Runtime::Current().GetRandom().Range(min, max); }

std::optional<std::size_t> DrawByWeight(std::span<const int> weights) {
  int total = 0;
  for (const int weight : weights) total = SaturatingAdd(total, weight);
  const int draw = RandomRange(0, total);
  int sum = 0;
  for (std::size_t index = 0; index < weights.size(); ++index) {
    sum = SaturatingAdd(sum, weights[index]);
    if (sum >= draw) return index;
  }
  return std::nullopt;
}

}  // namespace tarnwick
