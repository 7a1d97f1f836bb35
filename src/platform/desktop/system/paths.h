// Where the game's files are on a Linux desktop.
#pragma once

#include <filesystem>

namespace tarnwick {

// Beside the program, in the build tree and when installed.
std::filesystem::path ResourceFolder();
// For the player's progress, and for the log.
std::filesystem::path DataFolder();
std::filesystem::path StateFolder();

}  // namespace tarnwick
