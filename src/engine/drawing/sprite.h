#pragma once

#include <memory>
#include <string>

#include "engine/drawing/texture.h"

namespace scrapline {

// The fixed edges of a nine-slice picture, in nominal pixels.
struct SpriteBorder {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;
};

struct Sprite;

// Null is "no sprite". A sprite keeps its texture alive, even after its atlas has been released.
using SpriteRef = std::shared_ptr<const Sprite>;

// A named part of a texture. Its size is given in nominal pixels (canvas units, for the UI), which are independent of
// the resolution that it was baked at.
struct Sprite {
  static constexpr float kDefaultPixelsPerUnit = 64;

  // A sprite with a texture of its own, one texel to a nominal pixel.
  static SpriteRef FromBitmap(std::string name, Bitmap pixels, float pixelsPerUnit = kDefaultPixelsPerUnit);

  Rect Uv() const { return texture->Uv(texels); }
  Vec2 WorldSize() const { return size / pixelsPerUnit; }
  // In world units, around the pivot.
  Rect LocalBounds() const { return {-pivot * WorldSize(), (Vec2{1, 1} - pivot) * WorldSize()}; }

  // A copy of the sprite's texels.
  Bitmap Pixels() const { return texture->Pixels().Crop(texels); }

  // The same picture without colour. Made once, on a texture of its own.
  SpriteRef Greyscale() const;

  std::string name;
  TextureRef texture;
  PixelRect texels;
  Vec2 size;
  float pixelsPerUnit = kDefaultPixelsPerUnit;
  Vec2 pivot{0.5F, 0.5F};  // 0 to 1, from the lower left corner
  SpriteBorder border;
  mutable SpriteRef greyscaleCache;
};

}  // namespace scrapline
