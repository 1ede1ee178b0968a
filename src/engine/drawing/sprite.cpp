/*
 * Makes sprites that have a texture to themselves, either from a bitmap or as a grey copy of
 * another sprite.
 */
#include "engine/drawing/sprite.h"

#include <utility>

namespace scrapline {

SpriteRef Sprite::FromBitmap(std::string name, Bitmap pixels, float pixelsPerUnit) {
  const PixelRect area = pixels.Area();
  return std::make_shared<Sprite>(Sprite{.name = std::move(name),
                                         .texture = std::make_shared<Texture>(std::move(pixels)),
                                         .texels = area,
                                         .size = {static_cast<float>(area.width), static_cast<float>(area.height)},
                                         .pixelsPerUnit = pixelsPerUnit});
}

SpriteRef Sprite::Greyscale() const {
  if (greyscaleCache) return greyscaleCache;
  Bitmap pixels = Pixels();
  for (int y = 0; y < pixels.Height(); ++y) {
    for (int x = 0; x < pixels.Width(); ++x) {
      Rgba8& pixel = pixels.At(x, y);
      // The weights add up to 1000, so white stays 255 and nothing overflows a byte; pure red
      // becomes 76.
      const auto luma = static_cast<std::uint8_t>((pixel.r * 299 + pixel.g * 587 + pixel.b * 114) / 1000);
      pixel = {luma, luma, luma, pixel.a};
    }
  }
  Sprite grey = *this;
  // The new texture holds only the cropped picture, so the texels start at its origin. Size, pivot
  // and border carry over, and the grey sprite fits wherever the coloured one did.
  grey.texels = pixels.Area();
  grey.texture = std::make_shared<Texture>(std::move(pixels));
  return greyscaleCache = std::make_shared<Sprite>(std::move(grey));
}

}  // namespace scrapline
