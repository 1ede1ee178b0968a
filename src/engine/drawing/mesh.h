#pragma once

#include <array>
#include <vector>

#include "base/color.h"
#include "engine/drawing/sprite.h"

namespace scrapline {

struct Vertex {
  Vec2 position;
  Vec2 uv;  // 0 to 1: textures do not repeat
  Color color;
};

enum class Blend { Normal, Additive };

// Triangles of one texture, in their owner's local space. Keep a mesh and `Clear` it to spare the allocations.
struct Mesh {
  static constexpr int kVerticesPerQuad = 6;

  using Quad = std::array<Vertex, kVerticesPerQuad>;
  using Corners = std::array<Vertex, 4>;

  // The corners of `area`, going round as for `AddQuad`, with `uv.min` at `area.min`.
  static constexpr Corners CornersOf(Rect area, Rect uv, Color color) {
    return {{{area.min, uv.min, color},
             {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}, color},
             {area.max, uv.max, color},
             {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}, color}}};
  }
  // The two triangles that `AddRect` adds, for a drawable that needs no more and so no mesh.
  static constexpr Quad QuadOf(Rect area, Rect uv, Color color = kWhite) {
    const Corners corners = CornersOf(area, uv, color);
    return {corners[0], corners[1], corners[2], corners[2], corners[3], corners[0]};
  }

  void Clear();

  // The corners go round: lower left, upper left, upper right, lower right.
  void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
  // `uv.min` belongs to `area.min`.
  void AddRect(Rect area, Rect uv, Color color = kWhite);
  // For a mesh without a texture.
  void AddRect(Rect area, Color color) { AddRect(area, {}, color); }

  // These three also set `texture` to the sprite's.

  // Stretches the sprite over `area`.
  void AddSprite(const Sprite& sprite, Rect area, Color color = kWhite);
  // Stretches only what lies within the sprite's border, of which a nominal pixel takes `unitsPerPixel`. In an area
  // too small for them the borders shrink.
  void AddSliced(const Sprite& sprite, Rect area, float unitsPerPixel = 1, Color color = kWhite);
  // Repeats the sprite from the lower left corner. `offset`, in tiles, is the point of the pattern in that corner.
  void AddTiled(const Sprite& sprite, Rect area, Vec2 tileSize, Vec2 offset = {}, Color color = kWhite);

  TextureRef texture;            // none: plain colour
  std::vector<Vertex> vertices;  // three to a triangle
};

}  // namespace scrapline
