#include "platform/device/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace scrapline {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kUserOnly = 0600;

[[noreturn]] void Fail(std::string_view verb, const fs::path& path) {
  const int error = errno;
  throw std::system_error(error, std::generic_category(), fmt::format("cannot {} {}", verb, path.string()));
}

class OpenFile {
 public:
  // Takes over the result of the call that opened `path`, a failure included.
  OpenFile(int descriptor, fs::path path) : descriptor_(descriptor), path_(std::move(path)) {
    if (descriptor_ < 0) Fail("open", path_);
  }
  ~OpenFile() { close(descriptor_); }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  std::string ReadAll() {
    std::string bytes;
    std::array<char, 1 << 16> buffer;
    while (const ssize_t count = read(descriptor_, buffer.data(), buffer.size())) {
      if (count > 0) bytes.append(buffer.data(), static_cast<std::size_t>(count));
      if (count < 0 && errno != EINTR) Fail("read", path_);
    }
    return bytes;
  }

  void WriteAll(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t count = write(descriptor_, bytes.data(), bytes.size());
      if (count > 0) bytes.remove_prefix(static_cast<std::size_t>(count));
      if (count < 0 && errno != EINTR) Fail("write", path_);
    }
  }

  // EINVAL is a file system that has nothing to sync.
  void Sync() {
    if (fsync(descriptor_) != 0 && errno != EINVAL) Fail("write", path_);
  }

 private:
  int descriptor_;
  fs::path path_;
};

// A rename is only safe from a power cut once its folder has been synced.
void SyncFolderOf(const fs::path& path) {
  const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
  OpenFile(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), folder).Sync();
}

}  // namespace

std::string ReadFile(const fs::path& path) {
  return OpenFile(open(path.c_str(), O_RDONLY | O_CLOEXEC), path).ReadAll();
}

std::optional<std::string> ReadFileIfExists(const fs::path& path) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0 && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
  return OpenFile(descriptor, path).ReadAll();
}

std::optional<std::string> ReadSharedFileIfExists(const fs::path& path) {
  // Without O_NONBLOCK, opening a pipe would wait for a writer.
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (descriptor < 0 && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
  OpenFile file(descriptor, path);
  struct stat status {};
  if (fstat(descriptor, &status) != 0) Fail("read", path);
  if (!S_ISREG(status.st_mode)) {
    errno = EINVAL;
    Fail("read what is not a plain file,", path);
  }
  return file.ReadAll();
}

void WriteFileAtomically(const fs::path& path, std::string_view bytes, const fs::path& keepOldAs) {
  // A name of its own, since two processes may write one file of a shared folder.
  std::string temporary = path.string() + ".tmp-XXXXXX";
  OpenFile file(mkostemp(temporary.data(), O_CLOEXEC), path);
  try {
    file.WriteAll(bytes);
    file.Sync();
    if (!keepOldAs.empty() && std::rename(path.c_str(), keepOldAs.c_str()) != 0 && errno != ENOENT) {
      Fail("replace", keepOldAs);
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) Fail("replace", path);
  } catch (const std::system_error&) {
    unlink(temporary.c_str());
    throw;
  }
  SyncFolderOf(path);
}

void AppendToFile(const fs::path& path, std::string_view bytes) {
  OpenFile(open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, kUserOnly), path).WriteAll(bytes);
}

TemporaryFolder::TemporaryFolder() {
  std::string name = fs::temp_directory_path() / "scrapline-XXXXXX";
  if (!mkdtemp(name.data())) Fail("create", name);
  path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace scrapline
