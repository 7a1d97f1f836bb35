// The names of rooms that each address has tried lately, and whether it may try another. For one
// thread.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "server/support/throttle.h"
#include "server/support/time.h"

namespace tarnwick::server {

class TriedNames {
 public:
  explicit TriedNames(Rate rate) : rate_(rate), names_(rate) {}

  // A name that the address has tried within the time that its whole allowance takes to come back
  // costs nothing again, so a friend who tries before the room exists is no guesser.
  bool MayTry(const std::string& address, const std::string& name, Instant now) const;
  void Count(const std::string& address, const std::string& name, Instant now);
  // Until the address may try a new name: what its refusal tells the client.
  std::chrono::seconds Wait(const std::string& address, Instant now) const;

 private:
  struct Tried {
    std::string name;
    Instant at;
  };

  bool IsRecent(const std::string& address, const std::string& name, Instant now) const;
  Instant::duration Window() const { return rate_.burst * rate_.interval; }
  void ForgetOld(Instant now);

  const Rate rate_;
  Throttle names_;
  // Oldest first. Each holds at most what the allowance lets through in one window.
  std::unordered_map<std::string, std::vector<Tried>> recent_;
  std::size_t forgetAtSize_ = 0;
};

}  // namespace tarnwick::server
