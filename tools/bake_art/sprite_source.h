#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "image.h"

namespace scrapline {

// One SVG file, drawn. The root's `width` and `height` are the sprite's nominal pixels; it may also carry
//   data-ppu     nominal pixels per world unit (64)
//   data-pivot   "x y", each 0..1 from the lower left (the middle)
//   data-border  "left bottom right top" of a nine-slice, in nominal pixels (none)
//   data-scale   texels per nominal pixel (what is sharp on a screen 1080 pixels wide)
struct SpriteSource {
  std::string name;
  std::array<double, 2> size;
  double pixelsPerUnit;
  std::array<double, 2> pivot;
  std::array<double, 4> border;
  Image image;
};

// Throws when the document is malformed or uses a feature that the SVG reader would silently ignore.
SpriteSource ParseSpriteSource(std::string name, std::string document);

// The same for a file, which gives the sprite its name and is named in a failure.
SpriteSource LoadSpriteSource(const std::filesystem::path& file);

}  // namespace scrapline
