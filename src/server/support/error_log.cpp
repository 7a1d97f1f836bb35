/*
 * Logs a message at once when its text is new, then counts repeats in a map keyed by that exact
 * text, under one mutex. Write puts out a count when a repeat comes late enough; WriteCounts puts
 * out those still waiting and drops quiet entries.
 */
#include "server/support/error_log.h"

#include <spdlog/spdlog.h>

namespace tarnwick::server {
namespace {

constexpr auto kCountInterval = std::chrono::seconds(1);

}  // namespace

ErrorLog& ErrorLog::Shared() {
  static ErrorLog log;
  return log;
}

void ErrorLog::Write(const std::string& message, Instant now) {
  const std::scoped_lock lock(mutex_);
  const auto [repeats, isNew] = repeats_.try_emplace(message, Repeats{now});
  if (isNew) {
    spdlog::error("{}", message);
    return;
  }
  ++repeats->second.unwritten;
  if (now >= repeats->second.writtenAt + kCountInterval) WriteCount(message, repeats->second, now);
}

void ErrorLog::WriteCounts(Instant now) {
  const std::scoped_lock lock(mutex_);
  for (auto entry = repeats_.begin(); entry != repeats_.end();) {
    auto& [message, repeats] = *entry;
    if (now < repeats.writtenAt + kCountInterval) {
      ++entry;
    } else if (repeats.unwritten == 0) {
      // No repeat for a full interval: once erased, the message is written in full when it next
      // occurs.
      entry = repeats_.erase(entry);
    } else {
      WriteCount(message, repeats, now);
      ++entry;
    }
  }
}

void ErrorLog::WriteCount(const std::string& message, Repeats& repeats, Instant now) {
  spdlog::error("{} more times: {}", repeats.unwritten, message);
  repeats = {now};
}

}  // namespace tarnwick::server
