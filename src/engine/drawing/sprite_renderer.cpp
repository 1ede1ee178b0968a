/*
 * Works out a sprite's rectangle from its pivot and draw mode, and adds it to the draw list as a
 * single quad or, when sliced or tiled, as a mesh. Bounds and drawing share `Area` and `Flip`, so
 * they agree on what is covered. Without a sprite nothing is drawn, even when `ownPixels` is set.
 */
#include "engine/drawing/sprite_renderer.h"

#include <utility>

#include "engine/scene/game_object.h"

namespace scrapline {
namespace {

// Adds up how far both edges reach along each axis, whatever their signs. An area of 2 by 1 turned
// by 90 degrees has the edges (0, 2) and (-1, 0), which makes a box of 1 by 2.
Rect BoxAround(const Affine& map, Rect area) {
  const Vec2 across = map.xAxis * area.Size().x;
  const Vec2 up = map.yAxis * area.Size().y;
  return Rect::Around(map.Point(area.Center()),
                      {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
}

}  // namespace

SpriteRenderer::SpriteRenderer(SpriteRef shown, int order) : sprite(std::move(shown)) { sortingOrder = order; }

Rect SpriteRenderer::Area() const {
  if (!sprite) return {};
  if (drawMode == SpriteDrawMode::Simple) return sprite->LocalBounds();
  return {-sprite->pivot * size, (Vec2{1, 1} - sprite->pivot) * size};
}

Affine SpriteRenderer::Flip() const { return Affine::Place({}, 0, {flipX ? -1.0F : 1.0F, flipY ? -1.0F : 1.0F}); }

Rect SpriteRenderer::LocalBounds() const { return BoxAround(Flip(), Area()); }

Rect SpriteRenderer::Bounds() const { return BoxAround(Object().ToWorld() * Flip(), Area()); }

void SpriteRenderer::Draw(DrawList& list) {
  if (!sprite) return;
  if (clip) list.PushClip(*clip);
  // The flip applies first, in the object's space, and so mirrors the sprite about its pivot.
  const Affine toWorld = Object().ToWorld() * Flip();
  // Most sprites are one quad, which is handed over as it is, with no mesh to hold it or its texture.
  if (ownPixels) {
    list.Add(ownPixels->Page(), Mesh::QuadOf(Area(), ownPixels->Uv()), toWorld, color, blend);
  } else if (drawMode == SpriteDrawMode::Simple) {
    list.Add(sprite->texture, Mesh::QuadOf(Area(), sprite->Uv()), toWorld, color, blend);
  } else {
    Mesh& mesh = list.ScratchMesh();
    if (drawMode == SpriteDrawMode::Sliced) {
      mesh.AddSliced(*sprite, Area(), 1 / sprite->pixelsPerUnit);
    } else {
      mesh.AddTiled(*sprite, Area(), sprite->WorldSize(), tileOffset);
    }
    list.Add(mesh, toWorld, color, blend);
  }
  if (clip) list.PopClip();
}

}  // namespace scrapline
