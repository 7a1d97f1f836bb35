/*
 * Sorts its own copy of the latencies and reads three ranks from it in whole microseconds, or null
 * for each when there are no samples.
 */
#include <algorithm>

#include <nlohmann/json.hpp>

#include "benchmarks.h"

namespace tarnwick::load {

Json Percentiles(std::vector<Clock::duration> latencies) {
  std::ranges::sort(latencies);
  const auto at = [&](std::size_t percent) -> Json {
    if (latencies.empty()) return nullptr;
    // The rank rounds down: with 10 samples, p99 is index 9 * 99 / 100 = 8, the second largest.
    return latencies[(latencies.size() - 1) * percent / 100] / std::chrono::microseconds(1);
  };
  return {{"p50Microseconds", at(50)}, {"p99Microseconds", at(99)}, {"maxMicroseconds", at(100)}};
}

}  // namespace tarnwick::load
