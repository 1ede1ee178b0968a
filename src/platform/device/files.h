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

// What a read throws for what it will not take in: a pipe, a device or anything else that is not a plain file, and
// a file that holds more than the read allows. Not a `std::system_error`: what is there could be opened, and it is
// wrong.
class UnfitFile : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A symbolic link in a folder that others write too is refused rather than followed: it could lead anywhere on the
// disk.
enum class SymbolicLinks { Follow, Refuse };

// No file that is read whole is larger, unless its reader allows less.
inline constexpr std::size_t kMaxReadBytes = std::size_t{16} << 20;
// Far more than the preferences, the settings or the stored sign-ins ever hold.
inline constexpr std::size_t kMaxSmallFileBytes = std::size_t{1} << 20;

// How every file is read. Nothing when there is no such file. It waits for nothing: a pipe is refused before it is
// opened, and so is a device, which a link can lead to. A folder, a loop of links, a link that is refused and a file
// without read permission throw `std::system_error`; anything else that is not a plain file, and more than `maxBytes`,
// throw `UnfitFile`. Every text names the file.
std::optional<std::string> ReadFileIfExists(const std::filesystem::path& path, std::size_t maxBytes,
                                            SymbolicLinks links = SymbolicLinks::Follow);
// The same for a file that must be there.
std::string ReadFile(const std::filesystem::path& path, std::size_t maxBytes = kMaxReadBytes);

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

// Creates the file when it is missing. Not synced: for logs. Like a read, it waits for nothing, and writes only to a
// plain file.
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
