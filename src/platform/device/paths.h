#pragma once

#include <filesystem>

namespace scrapline {

// The baked assets: `assets` beside the program, or `../share/scrapline` when it is installed.
// Throws when there is neither.
const std::filesystem::path& AssetsFolder();

// Where the player's files lie unless the command line says otherwise: `$XDG_DATA_HOME/scrapline`, by default
// `~/.local/share/scrapline`.
std::filesystem::path DefaultDataFolder();

}  // namespace scrapline
