#include "engine/drawing/mesh.h"

#include <algorithm>
#include <array>

namespace scrapline {
namespace {

// Guards against a tile size near zero.
constexpr float kMaxTilesPerAxis = 256;

// A stretch of one axis, and the part of the sprite (0 to 1) that it shows.
struct Strip {
  float from;
  float to;
  float spriteFrom;
  float spriteTo;
};

std::array<Strip, 3> Slices(float from, float to, float nominalSize, float first, float last, float unitsPerPixel) {
  const float scale = first + last > 0 ? std::min(unitsPerPixel, (to - from) / (first + last)) : 0;
  const float middleFrom = from + first * scale;
  const float middleTo = to - last * scale;
  const float spriteFrom = first / nominalSize;
  const float spriteTo = 1 - last / nominalSize;
  return {
      {{from, middleFrom, 0, spriteFrom}, {middleFrom, middleTo, spriteFrom, spriteTo}, {middleTo, to, spriteTo, 1}}};
}

std::vector<Strip> Tiles(float from, float to, float tileSize, float offset) {
  tileSize = std::max(tileSize, (to - from) / kMaxTilesPerAxis);
  const float first = offset - std::floor(offset);
  const float last = first + (to - from) / tileSize;
  std::vector<Strip> strips;
  for (float tile = 0; tile < last; ++tile) {
    const float begin = std::max(tile, first);
    const float end = std::min(tile + 1, last);
    strips.push_back({from + (begin - first) * tileSize, from + (end - first) * tileSize, begin - tile, end - tile});
  }
  return strips;
}

template <class Strips>
void AddGrid(Mesh& mesh, const Sprite& sprite, const Strips& columns, const Strips& rows, Color color) {
  const Rect uv = sprite.Uv();
  const auto uvAt = [&](float x, float y) { return uv.min + uv.Size() * Vec2{x, y}; };
  for (const Strip& row : rows) {
    for (const Strip& column : columns) {
      if (row.to <= row.from || column.to <= column.from) continue;
      mesh.AddRect({{column.from, row.from}, {column.to, row.to}},
                   {uvAt(column.spriteFrom, row.spriteFrom), uvAt(column.spriteTo, row.spriteTo)}, color);
    }
  }
}

bool HasArea(Rect area) { return area.max.x > area.min.x && area.max.y > area.min.y; }

}  // namespace

void Mesh::Clear() {
  texture.reset();
  vertices.clear();
}

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
  // Meshes are made again in every frame, a quad at a time, so this stays clear of the general insertion. A corner may
  // be one of this mesh's own vertices, which making room would move, so they are copied first when room is made.
  if (vertices.capacity() - vertices.size() < kVerticesPerQuad) {
    const std::array<Vertex, 4> corners{a, b, c, d};
    vertices.reserve(std::max(vertices.size() + kVerticesPerQuad, vertices.capacity() * 2));
    AddQuad(corners[0], corners[1], corners[2], corners[3]);
    return;
  }
  // Pushed one by one, not looped over, so that each is a plain copy.
  vertices.push_back(a);
  vertices.push_back(b);
  vertices.push_back(c);
  vertices.push_back(c);
  vertices.push_back(d);
  vertices.push_back(a);
}

void Mesh::AddRect(Rect area, Rect uv, Color color) {
  const Corners corners = CornersOf(area, uv, color);
  AddQuad(corners[0], corners[1], corners[2], corners[3]);
}

void Mesh::AddSprite(const Sprite& sprite, Rect area, Color color) {
  texture = sprite.texture;
  AddRect(area, sprite.Uv(), color);
}

void Mesh::AddSliced(const Sprite& sprite, Rect area, float unitsPerPixel, Color color) {
  texture = sprite.texture;
  if (!HasArea(area)) return;
  const SpriteBorder& border = sprite.border;
  AddGrid(*this, sprite, Slices(area.min.x, area.max.x, sprite.size.x, border.left, border.right, unitsPerPixel),
          Slices(area.min.y, area.max.y, sprite.size.y, border.bottom, border.top, unitsPerPixel), color);
}

void Mesh::AddTiled(const Sprite& sprite, Rect area, Vec2 tileSize, Vec2 offset, Color color) {
  texture = sprite.texture;
  if (!HasArea(area)) return;
  AddGrid(*this, sprite, Tiles(area.min.x, area.max.x, tileSize.x, offset.x),
          Tiles(area.min.y, area.max.y, tileSize.y, offset.y), color);
}

}  // namespace scrapline
