#pragma once

#include <memory>

#include "engine/ui/graphic.h"
#include "engine/ui/image_fill.h"

namespace scrapline {

// A look that several images can share.
struct ImageMaterial {
  bool greyscale = false;
  Blend blend = Blend::Normal;
  Color pulse = kClear;  // light that swells and fades over the picture, on real time
  Vec2 tiling{1, 1};     // how often the picture repeats
  Vec2 textureOffset;    // in repeats; a growing offset moves the picture left and down
};

using ImageMaterialRef = std::shared_ptr<ImageMaterial>;

enum class ImageType {
  Sliced,  // stretched, but for the sprite's border if it has one
  Simple,  // stretched
  Tiled,   // repeated at its own size
  Plain    // the colour alone
};

// A sprite, or a plain colour, over its object's rectangle. Unless it is plain, it shows nothing without a sprite.
class Image : public Graphic {
 public:
  Image() = default;
  explicit Image(SpriteRef shown) : sprite(std::move(shown)) {}
  explicit Image(Color plainColor) : type(ImageType::Plain) { color = plainColor; }

  // Gives the rectangle the sprite's own size.
  void SetNativeSize();

  // Fills `mesh` with what it draws, in its object's space, effects included.
  void BuildMesh(Mesh& mesh) const;

  float ContentLength(Axis axis) const override;
  void Draw(DrawList& list, float alpha) override;

  SpriteRef sprite;
  ImageType type = ImageType::Sliced;
  bool preserveAspect = false;  // shrinks the picture around the rectangle's middle until it has the sprite's shape
  float spriteScale = 1;        // of borders and tiles
  FillMethod fillMethod = FillMethod::None;
  float fillAmount = 1;
  ImageMaterialRef material;  // null for the ordinary look

 private:
  Rect Area() const;
  void AddPicture(Rect area, Mesh& mesh) const;

  DrawList::Placed placed_;
};

}  // namespace scrapline
