// Outlines, and their division into the small convex pieces that the solver works with.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "base/vec2.h"

namespace scrapline {

// Corners in order; the last one joins the first.
using Polygon = std::vector<Vec2>;

// The most corners that one convex piece of a collider may have.
inline constexpr std::size_t kMaxPieceCorners = 8;

// Positive when the corners run counter-clockwise.
float SignedArea(std::span<const Vec2> polygon);

// The box around a non-empty list of points.
Rect BoundsOf(std::span<const Vec2> points);

// Counter-clockwise, without corners that lie on an edge.
Polygon ConvexHull(Polygon points);

// Drops the corners of a convex polygon that matter least until `maxCorners` are left.
Polygon WithFewerCorners(Polygon convex, std::size_t maxCorners);

// Counter-clockwise convex pieces of at most kMaxPieceCorners that together are the outline, which may be concave
// and run either way round. Of an outline that crosses itself, some part is lost.
std::vector<Polygon> ConvexPieces(Polygon outline);

}  // namespace scrapline
