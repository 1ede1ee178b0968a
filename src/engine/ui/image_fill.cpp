/*
 * Cuts a list of triangles down to the part that a fill amount uncovers. CutToFill settles the two
 * ends itself, so Filled only sees amounts between 0 and 1. The straight methods need one cut
 * along a line, while the round ones combine several such cuts in KeepSector. Corners made by a
 * cut blend position, uv and colour alike, so the picture stays in place while it is uncovered.
 */
#include "engine/ui/image_fill.h"

#include <array>

namespace scrapline {
namespace {

using Triangles = std::vector<Vertex>;

Vertex Between(const Vertex& a, const Vertex& b, float t) {
  return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)};
}

// What lies on the side of the line through `point` that `inward` points to.
Triangles KeepSide(const Triangles& triangles, Vec2 point, Vec2 inward) {
  const auto depth = [&](const Vertex& vertex) { return Dot(vertex.position - point, inward); };
  Triangles kept;
  for (std::size_t first = 0; first < triangles.size(); first += 3) {
    // A line cuts at most one corner off a triangle, which leaves no more than four.
    std::array<Vertex, 4> corners;
    std::size_t count = 0;
    for (std::size_t i = 0; i < 3; ++i) {
      const Vertex& from = triangles[first + i];
      const Vertex& to = triangles[first + (i + 1) % 3];
      if (depth(from) > 0) corners.at(count++) = from;
      if ((depth(from) > 0) != (depth(to) > 0)) {
        // Only one of the two depths is above 0, so the divisor cannot be 0. Depths of 3 and -1
        // put the new corner at 0.75 of the way.
        corners.at(count++) = Between(from, to, depth(from) / (depth(from) - depth(to)));
      }
    }
    // A fan around the first corner: three corners give one triangle, four give two, and none give
    // nothing.
    for (std::size_t i = 2; i < count; ++i) kept.insert(kept.end(), {corners[0], corners[i - 1], corners[i]});
  }
  return kept;
}

// `side` is 1 to sweep through the right half first, and -1 for the left.
Triangles KeepSector(const Triangles& triangles, Vec2 center, float side, float amount) {
  const Vec2 firstHalf{side, 0};
  // Points to the side that the hand has already swept. For a clockwise quarter it points straight
  // up, which leaves the upper right.
  const Vec2 behindHand = (-firstHalf).Rotated(-side * amount * 360);
  Triangles kept = KeepSide(triangles, center, firstHalf);
  if (amount <= 0.5F) return KeepSide(kept, center, behindHand);

  // Past one half, the overlap of the two sides would shrink again, so the first half stays whole
  // and only the other is cut. At 0.75 clockwise this adds the lower left quarter.
  const Triangles rest = KeepSide(KeepSide(triangles, center, -firstHalf), center, behindHand);
  kept.insert(kept.end(), rest.begin(), rest.end());
  return kept;
}

Triangles Filled(const Triangles& triangles, Rect area, FillMethod method, float amount) {
  // Only the part across the cutting line matters: a width of 200 at 0.25 puts a vertical cut 50
  // from the edge.
  const Vec2 reach = area.Size() * amount;
  switch (method) {
    case FillMethod::LeftToRight:
      return KeepSide(triangles, area.min + reach, {-1, 0});
    case FillMethod::RightToLeft:
      return KeepSide(triangles, area.max - reach, {1, 0});
    case FillMethod::BottomToTop:
      return KeepSide(triangles, area.min + reach, {0, -1});
    case FillMethod::TopToBottom:
      return KeepSide(triangles, area.max - reach, {0, 1});
    default:
      return KeepSector(triangles, area.Center(), method == FillMethod::Clockwise ? 1 : -1, amount);
  }
}

}  // namespace

void CutToFill(std::vector<Vertex>& triangles, Rect area, FillMethod method, float amount) {
  if (method == FillMethod::None || amount >= 1) return;
  triangles = amount > 0 ? Filled(triangles, area, method, amount) : Triangles{};
}

}  // namespace scrapline
