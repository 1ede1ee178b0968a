// Bakes SVG sprites into an atlas or a picture file, or lays a folder of them out to be looked at.

#include <fmt/core.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "atlas.h"
#include "contact_sheet.h"

namespace scrapline {
namespace {

constexpr const char* kUsage =
    "usage: bake_art ATLAS_NAME OUT_FOLDER SPRITE.svg...\n"
    "       bake_art --picture SOURCE.svg OUT.png|OUT.jpg\n"
    "       bake_art --sheet FOLDER OUT.png\n";

// Directory iteration gives files in no set order, so sorting by path is what hands the sprites
// over in the same order on each run. The extension must match ".svg" exactly, in lower case.
std::vector<std::string> SvgFilesIn(const std::filesystem::path& folder) {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".svg") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<SpriteSource> Load(const std::vector<std::string>& files) {
  std::vector<SpriteSource> sprites;
  for (const std::string& file : files) sprites.push_back(LoadSpriteSource(file));
  return sprites;
}

}  // namespace
}  // namespace scrapline

int main(int argc, char** argv) {
  using namespace scrapline;
  const std::vector<std::string> args(argv + 1, argv + argc);
  // Each of the three forms needs at least three words after the program's name. A wrong call
  // exits with 2, while a failure during the work exits with 1.
  if (args.size() < 3) {
    fmt::print(stderr, kUsage);
    return 2;
  }
  try {
    if (args[0] == "--sheet") {
      WriteContactSheet(Load(SvgFilesIn(args[1])), args[2]);
    } else if (args[0] == "--picture") {
      LoadSpriteSource(args[1]).image.Save(args[2]);
    } else {
      // Here the first word names the atlas and the second the folder, so the sprite files start
      // at the third. They keep the order of the command line.
      WriteAtlas(args[0], Load({args.begin() + 2, args.end()}), args[1]);
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "bake_art: {}\n", error.what());
    return 1;
  }
}
