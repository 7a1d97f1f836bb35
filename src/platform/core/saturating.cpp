/*
 * Adds integers and clamps the result to the limits of its type.
 */
#include "platform/core/saturating.h"

#include <algorithm>
#include <limits>

namespace tarnwick {
namespace {

std::int64_t FitInt(std::int64_t value) {
  return std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max());
}

}  // namespace

std::int64_t SaturatingAdd64(std::int64_t left, std::int64_t right) {
  using Limits = std::numeric_limits<std::int64_t>;
  // Tested before adding, because signed overflow is undefined behaviour.
  if (right > 0 && left > Limits::max() - right) return Limits::max();
  if (right < 0 && left < Limits::min() - right) return Limits::min();
  return left + right;
}

// Adding 3,000,000,000 and -1 gives 2147483646: the first is cut to 2147483647 before the sum.
int SaturatingAdd(std::int64_t left, std::int64_t right) {
  return static_cast<int>(FitInt(SaturatingAdd64(FitInt(left), FitInt(right))));
}

}  // namespace tarnwick
