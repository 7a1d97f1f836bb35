// The server's two kinds of time.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace tarnwick::server {

// For intervals: it never jumps.
using Instant = std::chrono::steady_clock::time_point;

// For what is stored, or compared with another machine: seconds since 1970.
using UnixTime = std::int64_t;

// Tests substitute their own.
struct Clock {
  std::function<Instant()> now = std::chrono::steady_clock::now;
  std::function<UnixTime()> unixTime = [] {
    return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  };
};

}  // namespace tarnwick::server
