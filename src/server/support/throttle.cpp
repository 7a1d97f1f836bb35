/*
 * Keeps a token bucket for each key behind a mutex, where an absent key means a full bucket. Take
 * creates entries and now and then sweeps out the full ones, which loses nothing. Admission
 * gathers units from several throttles by pointer, so these must outlive it.
 */
#include "server/support/throttle.h"

namespace tarnwick::server {

bool Throttle::Has(const std::string& key, Instant now) const {
  const std::scoped_lock lock(mutex_);
  const auto found = allowances_.find(key);
  return found == allowances_.end() || found->second.Has(rate_, now);
}

bool Throttle::Take(const std::string& key, Instant now, int units) {
  const std::scoped_lock lock(mutex_);
  if (allowances_.size() > forgetAtSize_) ForgetFullAllowances(now);
  return allowances_[key].Take(rate_, now, units);
}

std::chrono::seconds Throttle::Wait(const std::string& key, Instant now, int units) const {
  const std::scoped_lock lock(mutex_);
  const auto found = allowances_.find(key);
  const auto wait = found == allowances_.end() ? Allowance().Wait(rate_, now, units)
                                               : found->second.Wait(rate_, now, units);
  // Rounds up, so that 1.2 seconds becomes 2, and no wait at all becomes 1.
  return std::max(std::chrono::ceil<std::chrono::seconds>(wait), std::chrono::seconds(1));
}

void Throttle::Give(const std::string& key) {
  const std::scoped_lock lock(mutex_);
  if (const auto found = allowances_.find(key); found != allowances_.end()) {
    found->second.Give(rate_);
  }
}

void Throttle::ForgetFullAllowances(Instant now) {
  std::erase_if(allowances_, [&](const auto& entry) { return entry.second.IsFull(now); });
  // Waiting for the table to double keeps the cost of a call constant on average.
  forgetAtSize_ = 2 * allowances_.size();
}

bool Admission::Take(Throttle& throttle, const std::string& key, Instant now) {
  if (throttle.Take(key, now)) {
    taken_.emplace_back(&throttle, key);
    return true;
  }
  wait_ = throttle.Wait(key, now);
  GiveBack();
  return false;
}

void Admission::GiveBack() {
  for (const auto& [throttle, key] : taken_) throttle->Give(key);
  // Forgets the units, so that a second call cannot return them twice.
  taken_.clear();
}

}  // namespace tarnwick::server
