/*
 * Keeps lines in memory for reading back, and passes the game's log calls to the current runtime's
 * sink, which means that logging throws when no runtime is current.
 */
#include "platform/core/log.h"

#include <algorithm>

#include "platform/core/runtime.h"

namespace tarnwick {

void MemoryLog::Write(LogLevel level, std::string_view text) {
  lines_.push_back({level, std::string(text)});
}

// Counts lines, not occurrences: a line that holds the fragment twice counts once.
int MemoryLog::Count(std::string_view fragment) const {
  return static_cast<int>(std::ranges::count_if(
      lines_, [&](const Line& line) { return line.text.find(fragment) != std::string::npos; }));
}

void Log::Write(LogLevel level, std::string_view text) {
  Runtime::Current().GetLog().Write(level, text);
}

}  // namespace tarnwick
