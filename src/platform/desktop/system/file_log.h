// The desktop's log: every line to a file of limited size, warnings and errors to the terminal too.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/core/log.h"

namespace tarnwick {

// Only the terminal is left when the folder cannot be written.
std::shared_ptr<LogSink> OpenFileLog(const std::filesystem::path& folder);

}  // namespace tarnwick
