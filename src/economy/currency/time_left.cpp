#include "economy/currency/time_left.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

namespace tarnwick {

std::string TimeLeftUntil(Moment end) {
  const std::chrono::hh_mm_ss left(std::max(end - Now(), Ticks::zero()));
  return fmt::format("{:02}:{:02}:{:02}", left.hours().count(), left.minutes().count(),
                     left.seconds().count());
}

}  // namespace tarnwick
