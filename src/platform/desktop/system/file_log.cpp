/*
 * Sends each line through one spdlog logger to the terminal and a rotating file. The sinks are the
 * single-threaded kind, so only one thread at a time may write.
 */
#include "platform/desktop/system/file_log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace tarnwick {
namespace {

// With one older file kept, the log takes about 2 MiB at most.
constexpr std::size_t kFileSize = 1024 * 1024;
constexpr std::size_t kOlderFiles = 1;

class FileLog final : public LogSink {
 public:
  explicit FileLog(const std::filesystem::path& folder) {
    const auto terminal = std::make_shared<spdlog::sinks::stderr_sink_st>();
    terminal->set_level(spdlog::level::warn);
    terminal->set_pattern("tarnwick: %l: %v");
    logger_.sinks().push_back(terminal);
    // Info is the lowest level that Write uses, so every line is flushed at once and outlives a
    // crash.
    logger_.flush_on(spdlog::level::info);
    try {
      logger_.sinks().push_back(std::make_shared<spdlog::sinks::rotating_file_sink_st>(
          folder / "tarnwick.log", kFileSize, kOlderFiles));
    } catch (const spdlog::spdlog_ex& error) {
      // The terminal is already a sink by now and shows this.
      Write(LogLevel::Warning, error.what());
    }
  }

  void Write(LogLevel level, std::string_view text) override {
    using spdlog::level::err, spdlog::level::info, spdlog::level::warn;
    logger_.log(level == LogLevel::Info ? info : level == LogLevel::Warning ? warn : err, text);
  }

 private:
  spdlog::logger logger_{"tarnwick"};
};

}  // namespace

std::shared_ptr<LogSink> OpenFileLog(const std::filesystem::path& folder) {
  return std::make_shared<FileLog>(folder);
}

}  // namespace tarnwick
