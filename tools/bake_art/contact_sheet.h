#pragma once

#include <string>
#include <vector>

#include "sprite_source.h"

namespace scrapline {

// Writes the sprites side by side, at their baked size, into one picture, and prints their names row by row, each
// with its count of solid nominal pixels (which is what a falling object's mass is made from).
void WriteContactSheet(const std::vector<SpriteSource>& sprites, const std::string& path);

}  // namespace scrapline
