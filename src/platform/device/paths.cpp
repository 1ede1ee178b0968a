/*
 * Finds the folder of the game's assets and the default one for the player's data. Neither is
 * created here.
 */
#include "platform/device/paths.h"

#include <fmt/core.h>

#include <cstdlib>
#include <stdexcept>

namespace scrapline {
namespace {

namespace fs = std::filesystem;

fs::path FindAssets() {
  // The link gives the program's full path, whatever the working directory. For
  // /opt/game/bin/scrapline the candidates are /opt/game/bin/assets and /opt/game/share/scrapline.
  const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
  const fs::path beside = programFolder / "assets";
  const fs::path installed = programFolder.parent_path() / "share" / "scrapline";
  if (fs::is_directory(beside)) return beside;
  if (fs::is_directory(installed)) return installed;
  throw std::runtime_error(
      fmt::format("the game's assets are missing: looked in {} and {}", beside.string(), installed.string()));
}

// The XDG convention ignores a variable that is empty or relative.
fs::path FolderFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value && value[0] == '/' ? fs::path(value) : fs::path();
}

}  // namespace

const fs::path& AssetsFolder() {
  // Searched once and then kept; if the search throws, the next call searches again.
  static const fs::path folder = FindAssets();
  return folder;
}

fs::path DefaultDataFolder() {
  // An empty path means the variable is unusable, and the next choice is tried.
  if (const fs::path data = FolderFromEnvironment("XDG_DATA_HOME"); !data.empty()) return data / "scrapline";
  if (const fs::path home = FolderFromEnvironment("HOME"); !home.empty()) return home / ".local/share/scrapline";
  throw std::runtime_error("there is no home folder to keep the player's data in: name a folder with --data");
}

}  // namespace scrapline
