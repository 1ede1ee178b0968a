/*
 * Arranges sprites in rows from left to right, prints a line of names for each row, and then draws
 * them all on one opaque sheet. Places are worked out first, because the sheet's size is known
 * only after the last sprite.
 */
#include "contact_sheet.h"

#include <fmt/core.h>

#include <algorithm>

#include "packing.h"

namespace scrapline {
namespace {

constexpr int kRowWidth = 1800;
constexpr int kGap = 12;
constexpr int kSolidAlpha = 128;
constexpr Texel kBackground{0x3a, 0x47, 0x7d, 0xff};

double SolidNominalPixels(const SpriteSource& sprite) {
  const Image& image = sprite.image;
  double solid = 0;
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) solid += image.At(x, y).a >= kSolidAlpha;
  }
  // Converts texels to nominal pixels by area: a fully solid 42 by 80 image of nominal size 21 by
  // 40 counts 3360 * 840 / 3360 = 840.
  return solid * sprite.size[0] * sprite.size[1] / (image.Width() * image.Height());
}

}  // namespace

void WriteContactSheet(const std::vector<SpriteSource>& sprites, const std::string& path) {
  std::vector<Placement> places;
  Placement next{.x = kGap, .y = kGap};
  Extent used{kGap, kGap};
  for (const SpriteSource& sprite : sprites) {
    // A sprite wider than the limit still gets placed when it is first in its row, and the sheet
    // widens to hold it.
    if (next.x > kGap && next.x + sprite.image.Width() > kRowWidth) {
      // `used.height` already includes the gap below the tallest sprite so far.
      next = {.x = kGap, .y = used.height};
      fmt::print("\n");
    }
    places.push_back(next);
    next.x += sprite.image.Width() + kGap;
    used = {std::max(used.width, next.x), std::max(used.height, next.y + sprite.image.Height() + kGap)};
    fmt::print("{} ({:.0f})  ", sprite.name, SolidNominalPixels(sprite));
  }
  fmt::print("\n");

  Image sheet(used.width, used.height, kBackground);
  for (size_t i = 0; i < sprites.size(); ++i) sheet.Blend(sprites[i].image, places[i].x, places[i].y);
  sheet.Save(path);
}

}  // namespace scrapline
