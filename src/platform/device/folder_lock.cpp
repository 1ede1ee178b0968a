#include "platform/device/folder_lock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace scrapline {
namespace {

int OpenFolder(const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!error) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) return descriptor;
    error.assign(errno, std::generic_category());
  }
  throw std::system_error(error, fmt::format("cannot use {} as the data folder", folder));
}

}  // namespace

// The folder itself is locked, rather than a file in it, so that a read-only folder can be locked too.
FolderLock::FolderLock(const std::string& folder) : descriptor_(OpenFolder(folder)) {
  if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(descriptor_);
    throw std::runtime_error(fmt::format("the game is already running on the data folder {}", folder));
  }
}

FolderLock::~FolderLock() { close(descriptor_); }

}  // namespace scrapline
