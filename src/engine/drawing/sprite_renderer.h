#pragma once

#include <string_view>

#include "engine/drawing/drawable.h"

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
  Color color;
  Blend blend = Blend::Normal;
  bool flipX = false;
  bool flipY = false;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  Vec2 size{1, 1};  // world units; for the sliced and tiled modes
  Vec2 tileOffset;  // in tiles; change it to scroll a tiled sprite

 private:
  Rect Area() const;
  Affine Flip() const;

  Mesh mesh_;
};

}  // namespace scrapline
