// Counts the open connections of each client address. For one thread.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

namespace tarnwick::server {

class ConnectionLimit {
  using Counts = std::unordered_map<std::string, int>;

  struct Release {
    void operator()(Counts::value_type* count) const {
      if (--count->second == 0) counts->erase(counts->find(count->first));
    }
    Counts* counts;
  };

 public:
  // Counts for as long as it is held.
  using Slot = std::unique_ptr<Counts::value_type, Release>;

  // 0: no limit.
  explicit ConnectionLimit(int perAddress) : perAddress_(perAddress) {}

  // Null when the address has all the connections that it may have.
  Slot Claim(const std::string& address) {
    auto& count = *counts_.try_emplace(address).first;
    if (perAddress_ > 0 && count.second >= perAddress_) return nullptr;
    ++count.second;
    return {&count, Release{&counts_}};
  }

 private:
  const int perAddress_;
  Counts counts_;
};

}  // namespace tarnwick::server
