/*
 * Reads the system's time in 100 ns ticks and its time zone, while the free Now() asks the current
 * runtime's clock, which may be virtual.
 */
#include "platform/core/clock.h"

#include <ctime>

#include "platform/core/runtime.h"

namespace tarnwick {

Moment SystemClock::Now() const {
  return std::chrono::time_point_cast<Ticks>(std::chrono::system_clock::now());
}

std::chrono::seconds SystemClock::UtcOffset(Moment moment) const {
  // Flooring keeps moments before 1970 in their own second: -0.5 s becomes -1, not 0.
  const std::time_t time =
      std::chrono::floor<std::chrono::seconds>(moment).time_since_epoch().count();
  std::tm local{};
  return std::chrono::seconds(localtime_r(&time, &local) ? local.tm_gmtoff : 0);
}

Moment Now() { return Runtime::Current().GetClock().Now(); }

}  // namespace tarnwick
