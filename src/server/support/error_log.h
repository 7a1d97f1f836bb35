// Errors for the operator's log. One that repeats, as every write does while the disk is full, is
// written once and then as a count, at most once a second, so that a burst cannot bury the rest.
#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

#include "server/support/time.h"

namespace tarnwick::server {

class ErrorLog {
 public:
  // The one that the whole server writes to.
  static ErrorLog& Shared();

  void Write(const std::string& message, Instant now = std::chrono::steady_clock::now());
  // Writes the counts that are due, and forgets what has stopped. Called every second, so that
  // the end of a burst is not held back until it repeats.
  void WriteCounts(Instant now = std::chrono::steady_clock::now());

 private:
  struct Repeats {
    Instant writtenAt;
    int unwritten = 0;
  };

  static void WriteCount(const std::string& message, Repeats& repeats, Instant now);

  std::mutex mutex_;
  std::unordered_map<std::string, Repeats> repeats_;
};

}  // namespace tarnwick::server
