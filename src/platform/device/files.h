// Whole files. Bytes travel as std::string. Failures throw std::system_error, whose text names the file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace scrapline {

std::string ReadFile(const std::filesystem::path& path);
// Nothing when there is no such file; any other failure still throws.
std::optional<std::string> ReadFileIfExists(const std::filesystem::path& path);
// The same for a file in a folder that others write too: a symbolic link is refused rather than followed (it could
// lead anywhere on the disk), and so is anything but a plain file.
std::optional<std::string> ReadSharedFileIfExists(const std::filesystem::path& path);

// Replaces the file so that a crash, a power cut or a full disk leaves the old content or the new, never a mix.
// Only the user can read the result. With `keepOldAs`, the replaced file moves there; a crash can then leave that
// one alone. The folder must exist.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         const std::filesystem::path& keepOldAs = {});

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
