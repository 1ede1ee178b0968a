#pragma once

#include <string>

namespace scrapline {

// Keeps every other copy of the game out of a data folder, which it creates when missing. The system drops the lock
// when the process ends, however it ends. Throws when the folder is taken or cannot be made.
class FolderLock {
 public:
  explicit FolderLock(const std::string& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int descriptor_;
};

}  // namespace scrapline
