// The date and time of day, real or virtual. Frame time is the engine's business.
#pragma once

#include <chrono>
#include <cstdint>
#include <ratio>

namespace tarnwick {

// 100 ns, the unit in which moments are stored. 64 bits of it span every date of the calendar.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using Moment = std::chrono::sys_time<Ticks>;

class Clock {
 public:
  virtual ~Clock() = default;
  virtual Moment Now() const = 0;
  // What to add to a moment to read it off the player's wall clock.
  virtual std::chrono::seconds UtcOffset(Moment moment) const = 0;
};

class SystemClock final : public Clock {
 public:
  Moment Now() const override;
  std::chrono::seconds UtcOffset(Moment moment) const override;
};

// Stands still until it is advanced.
class VirtualClock final : public Clock {
 public:
  Moment Now() const override { return now_; }
  std::chrono::seconds UtcOffset(Moment) const override { return utcOffset_; }

  void Advance(Ticks time) { now_ += time; }
  void SetUtcOffset(std::chrono::seconds offset) { utcOffset_ = offset; }

 private:
  Moment now_ = std::chrono::sys_days(std::chrono::year(2026) / 3 / 2) + std::chrono::hours(12);
  std::chrono::seconds utcOffset_{0};
};

// The current runtime's time.
Moment Now();

}  // namespace tarnwick
