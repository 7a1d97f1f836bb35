/*
 * Remembers which names each address tried within the last Window(), so that repeating a name
 * costs nothing while each new one draws on the address's allowance.
 */
#include "server/rooms/tried_names.h"

#include <algorithm>

namespace tarnwick::server {

bool TriedNames::MayTry(const std::string& address, const std::string& name, Instant now) const {
  return IsRecent(address, name, now) || names_.Has(address, now);
}

void TriedNames::Count(const std::string& address, const std::string& name, Instant now) {
  // A repeat does not renew the earlier time, so the name is charged again once the window has
  // passed.
  if (IsRecent(address, name, now)) return;
  // This must come before the reference is taken, as it would erase a new, still empty entry.
  if (recent_.size() > forgetAtSize_) ForgetOld(now);
  auto& tried = recent_[address];
  std::erase_if(tried, [&](const Tried& earlier) { return now - earlier.at >= Window(); });
  tried.push_back({name, now});
  names_.Take(address, now);
}

std::chrono::seconds TriedNames::Wait(const std::string& address, Instant now) const {
  return names_.Wait(address, now);
}

bool TriedNames::IsRecent(const std::string& address, const std::string& name, Instant now) const {
  const auto found = recent_.find(address);
  if (found == recent_.end()) return false;
  return std::ranges::any_of(found->second, [&](const Tried& earlier) {
    return earlier.name == name && now - earlier.at < Window();
  });
}

void TriedNames::ForgetOld(Instant now) {
  // Tries are appended in order of time, so when the last is too old, all are.
  std::erase_if(recent_, [&](const auto& entry) {
    return entry.second.empty() || now - entry.second.back().at >= Window();
  });
  // Waiting for the table to double keeps the cost of a call constant on average.
  forgetAtSize_ = 2 * recent_.size();
}

}  // namespace tarnwick::server
