#include "platform/device/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace scrapline {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kUserOnly = 0600;
// A temporary file is named after the file that it replaces, with this and six letters or digits.
constexpr std::string_view kTemporarySuffix = ".tmp-";
constexpr std::size_t kTemporaryLetters = 6;

bool IsTemporaryName(std::string_view name) {
  const std::size_t suffix = name.size() - std::min(name.size(), kTemporarySuffix.size() + kTemporaryLetters);
  if (suffix == 0 || name.substr(suffix, kTemporarySuffix.size()) != kTemporarySuffix) return false;
  const std::string_view letters = name.substr(suffix + kTemporarySuffix.size());
  return std::ranges::all_of(letters, [](char letter) { return std::isalnum(static_cast<unsigned char>(letter)); });
}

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

  std::string ReadAll(std::size_t maxBytes = std::string().max_size()) {
    std::string bytes;
    std::array<char, 1 << 16> buffer;
    while (const ssize_t count = read(descriptor_, buffer.data(), buffer.size())) {
      if (count > 0) bytes.append(buffer.data(), static_cast<std::size_t>(count));
      if (count < 0 && errno != EINTR) Fail("read", path_);
      if (bytes.size() > maxBytes) {
        throw UnfitFile(fmt::format("cannot read {}: it holds more than {} bytes", path_.string(), maxBytes));
      }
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

// What `status` holds is no plain file: a folder fails as it would when read, anything else is unfit.
[[noreturn]] void RefuseKind(const struct stat& status, std::string_view verb, const fs::path& path) {
  if (S_ISDIR(status.st_mode)) {
    errno = EISDIR;
    Fail(verb, path);
  }
  const char* kind = S_ISFIFO(status.st_mode)                             ? "a pipe"
                     : S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode) ? "a device"
                     : S_ISSOCK(status.st_mode)                           ? "a socket"
                                                                          : "something else";
  throw UnfitFile(fmt::format("cannot {} {}: it is {}, not a plain file", verb, path.string(), kind));
}

// Opening never waits: a pipe or a device is refused by its status first. Even so the open does not block, since
// what stands at the path may change between the two steps, and what was opened is checked once more. Returns what
// `open` does when there is nothing to open.
int OpenPlainFile(const fs::path& path, int flags, std::string_view verb, SymbolicLinks links) {
  struct stat status {};
  if ((links == SymbolicLinks::Follow ? stat(path.c_str(), &status) : lstat(path.c_str(), &status)) == 0) {
    if (S_ISLNK(status.st_mode)) {
      errno = ELOOP;
      Fail(verb, path);
    }
    if (!S_ISREG(status.st_mode)) RefuseKind(status, verb, path);
  } else if (errno != ENOENT && errno != ENOTDIR) {
    Fail(verb, path);
  }
  const int nofollow = links == SymbolicLinks::Refuse ? O_NOFOLLOW : 0;
  const int descriptor = open(path.c_str(), flags | nofollow | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, kUserOnly);
  if (descriptor < 0) return descriptor;
  const bool isKnown = fstat(descriptor, &status) == 0;
  const int error = errno;
  if (isKnown && S_ISREG(status.st_mode)) return descriptor;
  close(descriptor);
  errno = error;
  if (!isKnown) Fail(verb, path);
  RefuseKind(status, verb, path);
}

}  // namespace

std::optional<std::string> ReadFileIfExists(const fs::path& path, std::size_t maxBytes, SymbolicLinks links) {
  const int descriptor = OpenPlainFile(path, O_RDONLY, "read", links);
  if (descriptor < 0 && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
  return OpenFile(descriptor, path).ReadAll(maxBytes);
}

std::string ReadFile(const fs::path& path, std::size_t maxBytes) {
  if (auto bytes = ReadFileIfExists(path, maxBytes)) return std::move(*bytes);
  errno = ENOENT;
  Fail("read", path);
}

namespace {

// The old file stays under its own name until the new one replaces it in one step, so that a crash at any moment
// leaves a whole file there: the old copy is a second link to it, made under a temporary name and then put in place,
// not the file moved away. Where the file system has no links, it is moved. With no old file, the copy stays as it is.
void KeepOld(const fs::path& path, const fs::path& keepOldAs) {
  std::string linked = fmt::format("{}{}XXXXXX", keepOldAs.string(), kTemporarySuffix);
  const int reserved = mkostemp(linked.data(), O_CLOEXEC);
  if (reserved < 0) Fail("replace", keepOldAs);
  close(reserved);
  unlink(linked.c_str());
  if (link(path.c_str(), linked.c_str()) == 0) {
    // A rename between two names of one file leaves both: so it is when a crash came after this step last time.
    if (std::rename(linked.c_str(), keepOldAs.c_str()) == 0) {
      unlink(linked.c_str());
      return;
    }
    unlink(linked.c_str());
    Fail("replace", keepOldAs);
  }
  if (errno == ENOENT) return;
  if (std::rename(path.c_str(), keepOldAs.c_str()) != 0 && errno != ENOENT) Fail("replace", keepOldAs);
}

}  // namespace

void WriteFileAtomically(const fs::path& path, std::string_view bytes, const fs::path& keepOldAs) {
  // A name of its own, since two processes may write one file of a shared folder.
  std::string temporary = fmt::format("{}{}XXXXXX", path.string(), kTemporarySuffix);
  OpenFile file(mkostemp(temporary.data(), O_CLOEXEC), path);
  try {
    file.WriteAll(bytes);
    file.Sync();
    if (!keepOldAs.empty()) KeepOld(path, keepOldAs);
    if (std::rename(temporary.c_str(), path.c_str()) != 0) Fail("replace", path);
  } catch (const std::system_error&) {
    unlink(temporary.c_str());
    throw;
  }
  SyncFolderOf(path);
}

int RemoveAbandonedTemporaryFiles(const fs::path& folder, FolderDepth depth, std::chrono::seconds age) {
  std::error_code failure;
  const auto latest = fs::file_time_type::clock::now() - age;
  int removed = 0;
  for (auto entry = fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, failure);
       !failure && entry != fs::recursive_directory_iterator(); entry.increment(failure)) {
    if (depth == FolderDepth::ThisOne) entry.disable_recursion_pending();
    if (!IsTemporaryName(entry->path().filename().native())) continue;
    std::error_code ignored;
    if (!entry->is_regular_file(ignored) || entry->is_symlink(ignored)) continue;
    if (entry->last_write_time(ignored) > latest || ignored) continue;
    if (fs::remove(entry->path(), ignored)) ++removed;
  }
  return removed;
}

void AppendToFile(const fs::path& path, std::string_view bytes) {
  OpenFile(OpenPlainFile(path, O_WRONLY | O_CREAT | O_APPEND, "append to", SymbolicLinks::Follow), path)
      .WriteAll(bytes);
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
