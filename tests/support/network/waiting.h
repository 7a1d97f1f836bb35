// Waiting for something outside the test's own process.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace tarnwick {

// Only a failing test waits this long, so it can be generous to a busy machine.
constexpr std::chrono::seconds kPatience{120};

// Calls `done` until it holds; false when it never does.
inline bool WaitUntil(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace tarnwick
