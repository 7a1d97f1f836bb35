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

void Throttle::ForgetFullAllowances(Instant now) {
  std::erase_if(allowances_, [&](const auto& entry) { return entry.second.IsFull(now); });
  // Waiting for the table to double keeps the cost of a call constant on average.
  forgetAtSize_ = 2 * allowances_.size();
}

}  // namespace tarnwick::server
