/*
 * Works out the folders from the environment and the program's own place, and creates none of
 * them.
 */
#include "platform/desktop/system/paths.h"

#include <cstdlib>

namespace tarnwick {
namespace {

std::filesystem::path XdgFolder(const char* variable, const char* belowHome) {
  // A relative path in one of these variables is to be ignored.
  const char* chosen = std::getenv(variable);
  // XDG_DATA_HOME=/data gives /data/tarnwick. Without it, HOME=/home/player gives
  // /home/player/.local/share/tarnwick.
  if (chosen && *chosen == '/') return std::filesystem::path(chosen) / "tarnwick";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / belowHome / "tarnwick";
}

}  // namespace

std::filesystem::path ResourceFolder() {
  // A program at /usr/bin/tarnwick finds /usr/share/tarnwick, also when started through a link.
  return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() /
         "share/tarnwick";
}

std::filesystem::path DataFolder() { return XdgFolder("XDG_DATA_HOME", ".local/share"); }

std::filesystem::path StateFolder() { return XdgFolder("XDG_STATE_HOME", ".local/state"); }

}  // namespace tarnwick
