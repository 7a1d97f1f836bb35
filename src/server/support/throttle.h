// Limits on how often something may happen.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

#include "server/support/time.h"

namespace tarnwick::server {

// Up to `burst` units at once, and one more for each `interval` that passes.
struct Rate {
  int burst;
  std::chrono::microseconds interval;
};

constexpr Rate PerHour(int units) {
  return {units, std::chrono::microseconds(std::chrono::hours(1)) / units};
}

// A token bucket, kept as the moment at which it will be full again.
class Allowance {
 public:
  bool Has(Rate rate, Instant now, int units = 1) const {
    return FullAfterTaking(rate, now, units) <= now + rate.burst * rate.interval;
  }
  // Takes nothing when there is not enough.
  bool Take(Rate rate, Instant now, int units = 1) {
    if (!Has(rate, now, units)) return false;
    fullAt_ = FullAfterTaking(rate, now, units);
    return true;
  }
  bool IsFull(Instant now) const { return fullAt_ <= now; }

 private:
  Instant FullAfterTaking(Rate rate, Instant now, int units) const {
    return std::max(fullAt_, now) + units * rate.interval;
  }

  Instant fullAt_ = Instant::min();
};

// An allowance for each key. Thread-safe.
class Throttle {
 public:
  explicit Throttle(Rate rate) : rate_(rate) {}

  bool Has(const std::string& key, Instant now) const;
  bool Take(const std::string& key, Instant now, int units = 1);

 private:
  void ForgetFullAllowances(Instant now);

  const Rate rate_;
  mutable std::mutex mutex_;
  std::unordered_map<std::string, Allowance> allowances_;
  std::size_t forgetAtSize_ = 0;
};

}  // namespace tarnwick::server
