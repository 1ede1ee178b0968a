#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "sprite_source.h"

namespace scrapline {

// Writes the pages <name>_<n>.png and their index <name>.json into `folder`. In the index, `rect` is in texels from
// the page's top left, while `size` and `border` are in nominal pixels.
void WriteAtlas(const std::string& name, std::vector<SpriteSource> sprites, const std::filesystem::path& folder);

}  // namespace scrapline
