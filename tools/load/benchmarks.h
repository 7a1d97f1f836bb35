// The three loads that a server on this machine can be put under.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace tarnwick::load {

using Clock = std::chrono::steady_clock;
using Json = nlohmann::ordered_json;

struct Run {
  // On 127.0.0.1: there is no way to name another machine.
  std::uint16_t port;
  std::chrono::seconds length;
};

// Each player publishes without a pause, and afterwards checks what the server has kept.
Json Publications(const Run& run, int players);

// One player reads and publishes, first alone and then beside that many who sign in again and
// again.
Json SignInBurst(const Run& run, int signIns);

// Each player of each match sends one event a second.
Json Matches(const Run& run, int matches);

// "p50Microseconds", "p99Microseconds" and "maxMicroseconds".
Json Percentiles(std::vector<Clock::duration> latencies);

}  // namespace tarnwick::load
