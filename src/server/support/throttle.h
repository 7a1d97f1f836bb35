// Limits on how often something may happen.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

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
  // How long until it has the units again: nothing when it has them now.
  std::chrono::microseconds Wait(Rate rate, Instant now, int units = 1) const {
    const auto wait = FullAfterTaking(rate, now, units) - (now + rate.burst * rate.interval);
    return std::max(std::chrono::duration_cast<std::chrono::microseconds>(wait),
                    std::chrono::microseconds::zero());
  }
  void Give(Rate rate, int units = 1) { fullAt_ -= units * rate.interval; }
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
  // How long the key must wait for that many units, in whole seconds and at least one: what a
  // refusal tells the client.
  std::chrono::seconds Wait(const std::string& key, Instant now, int units = 1) const;
  // Returns a unit taken earlier.
  void Give(const std::string& key);

 private:
  void ForgetFullAllowances(Instant now);

  const Rate rate_;
  mutable std::mutex mutex_;
  std::unordered_map<std::string, Allowance> allowances_;
  std::size_t forgetAtSize_ = 0;
};

// A unit from each of several throttles, all or none. An attempt is counted as it is let in, so
// that any number of them at once cannot pass a limit while they are being judged.
class Admission {
 public:
  Admission() = default;
  Admission(const Admission&) = delete;
  Admission& operator=(const Admission&) = delete;

  // False, with nothing taken, when one of them has none left.
  bool Take(Throttle& throttle, const std::string& key, Instant now);
  // For an attempt that turned out to be no abuse.
  void GiveBack();
  // After a refusal: how long the throttle that refused must be waited for.
  std::chrono::seconds Wait() const { return wait_; }

 private:
  std::vector<std::pair<Throttle*, std::string>> taken_;
  std::chrono::seconds wait_{};
};

}  // namespace tarnwick::server
