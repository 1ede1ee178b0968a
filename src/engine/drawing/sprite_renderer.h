#pragma once

#include <memory>
#include <optional>

#include "engine/drawing/drawable.h"
#include "engine/drawing/dynamic_pages.h"

namespace scrapline {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

// Shows a sprite in the world, with its pivot at the object's position.
class SpriteRenderer : public Drawable {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(SpriteRef shown, int order = 0);

  // The drawn rectangle in the object's space; a point when there is no sprite.
  Rect LocalBounds() const;
  // The upright box around the drawn rectangle, in world units.
  Rect Bounds() const;

  void Draw(DrawList& list) override;

  SpriteRef sprite;
  // When set, this is shown over the sprite's rectangle in place of the sprite's texels.
  std::shared_ptr<const TextureRegion> ownPixels;
  Color color;
  Blend blend = Blend::Normal;
  bool flipX = false;
  bool flipY = false;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  Vec2 size{1, 1};  // world units; for the sliced and tiled modes
  Vec2 tileOffset;  // in tiles; change it to scroll a tiled sprite
  // When set, only what lies inside it shows: an upright box in world units. Each clipped sprite costs a draw call.
  std::optional<Rect> clip;

 private:
  Rect Area() const;
  Affine Flip() const;
};

}  // namespace scrapline
