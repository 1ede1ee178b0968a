// Whole files. Bytes travel as std::string. Failures throw std::system_error, whose text names the file.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace scrapline {

// What a bounded read throws for a file that holds more than it may. Not a `std::system_error`: the file could be
// read, and what it holds is wrong.
class FileTooLarge : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string ReadFile(const std::filesystem::path& path);
// Nothing when there is no such file; any other failure still throws.
std::optional<std::string> ReadFileIfExists(const std::filesystem::path& path);
// The same for a file in a folder that others write too: a symbolic link is refused rather than followed (it could
// lead anywhere on the disk), and so is anything but a plain file.
std::optional<std::string> ReadSharedFileIfExists(const std::filesystem::path& path);
// The same, for a file that must not be larger than `maxBytes`: it reads no further, and throws `FileTooLarge`. A
// link to a device that never ends is such a file, and a pipe with no writer reads as empty instead of waiting.
std::optional<std::string> ReadFileIfExists(const std::filesystem::path& path, std::size_t maxBytes);

// Replaces the file so that a crash, a power cut or a full disk leaves the old content or the new, never a mix.
// Only the user can read the result. With `keepOldAs`, the replaced file is kept there too; the file itself is
// never missing on the way. The folder must exist.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         const std::filesystem::path& keepOldAs = {});

// Removes the temporary files that `WriteFileAtomically` leaves behind when its process dies in the middle, once
// they were last written more than `age` ago: a write that is under way keeps its file younger than that. Only
// regular files named as it names them go; links are not followed, and what cannot be removed is left. Returns how
// many went.
enum class FolderDepth { ThisOne, AndBelow };
int RemoveAbandonedTemporaryFiles(const std::filesystem::path& folder, FolderDepth depth, std::chrono::seconds age);

// Creates the file when it is missing. Not synced: for logs.
void AppendToFile(const std::filesystem::path& path, std::string_view bytes);

// A new empty folder that is removed, with all in it, when this goes.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace scrapline
