/*
 * Holds an flock on the folder itself for as long as the object lives.
 */
#include "platform/desktop/system/folder_lock.h"

#include <cerrno>
#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tarnwick {
namespace {

int OpenFolder(const std::filesystem::path& folder) {
  std::error_code reportedByPreferences;
  std::filesystem::create_directories(folder, reportedByPreferences);
  // Without O_CLOEXEC a program started from here would inherit the descriptor and could keep the
  // lock after the game has ended.
  return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) : descriptor_(OpenFolder(folder)) {
  if (descriptor_ >= 0 && flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    // The destructor does not run when the constructor throws, so the descriptor is closed here.
    close(descriptor_);
    throw std::runtime_error("Tarnwick is already running with the data in " + folder.string() +
                             ". Close it, or give this copy another folder with --data-dir.");
  }
}

FolderLock::~FolderLock() {
  if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace tarnwick
