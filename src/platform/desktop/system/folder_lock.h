// Keeps a second copy of the game out of a data folder. The lock ends with the process, however
// that ends.
#pragma once

#include <filesystem>

namespace tarnwick {

class FolderLock {
 public:
  // Creates the folder if it can, and throws if another copy holds it.
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int descriptor_;
};

}  // namespace tarnwick
