// The game's log. Lines go to the sink of the current runtime.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace tarnwick {

enum class LogLevel { Info, Warning, Error };

class LogSink {
 public:
  virtual ~LogSink() = default;
  // The text is a view that may end with the call, as it does for the formatted lines below, so a
  // sink that keeps it must copy it.
  virtual void Write(LogLevel level, std::string_view text) = 0;
};

// Keeps its lines for whoever wants to read them back.
class MemoryLog final : public LogSink {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };

  void Write(LogLevel level, std::string_view text) override;

  // Refers to the live list: a later Write or Clear changes it and may invalidate references to
  // its lines.
  const std::vector<Line>& Lines() const { return lines_; }
  int Count(std::string_view fragment) const;
  bool Contains(std::string_view fragment) const { return Count(fragment) > 0; }
  void Clear() { lines_.clear(); }

 private:
  std::vector<Line> lines_;
};

namespace Log {

// The helpers below all end here, with the line already formatted, so the formatting is paid for
// even if the sink drops the line.
void Write(LogLevel level, std::string_view text);

// The format string's type carries the argument types, which lets fmt check the two against each
// other at compile time.
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log
}  // namespace tarnwick
