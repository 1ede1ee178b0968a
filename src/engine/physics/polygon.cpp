#include "engine/physics/polygon.h"

#include <algorithm>
#include <optional>
#include <tuple>

namespace scrapline {
namespace {

// Twice the area of the triangle; positive when the path a, b, c turns left.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return Cross(b - a, c - b); }

Vec2 Before(const Polygon& polygon, std::size_t corner) {
  return polygon[(corner + polygon.size() - 1) % polygon.size()];
}

Vec2 After(const Polygon& polygon, std::size_t corner) { return polygon[(corner + 1) % polygon.size()]; }

float TurnAt(const Polygon& polygon, std::size_t corner) {
  return Turn(Before(polygon, corner), polygon[corner], After(polygon, corner));
}

void EraseCorner(Polygon& polygon, std::size_t corner) {
  polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>(corner));
}

bool IsConvex(const Polygon& polygon) {
  for (std::size_t corner = 0; corner < polygon.size(); ++corner) {
    if (TurnAt(polygon, corner) < 0) return false;
  }
  return true;
}

// An ear is a corner whose triangle holds no other corner, so that it can be cut off.
bool IsEar(const Polygon& outline, std::size_t corner) {
  const Vec2 a = Before(outline, corner);
  const Vec2 b = outline[corner];
  const Vec2 c = After(outline, corner);
  if (Turn(a, b, c) < 0) return false;
  if (Turn(a, b, c) == 0) return true;
  return std::none_of(outline.begin(), outline.end(), [&](Vec2 p) {
    return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
  });
}

// Taking the narrowest ear first avoids long thin triangles.
std::optional<std::size_t> NarrowestEar(const Polygon& outline) {
  std::optional<std::size_t> narrowest;
  float narrowestWidth = 0;
  for (std::size_t corner = 0; corner < outline.size(); ++corner) {
    const float width = (After(outline, corner) - Before(outline, corner)).LengthSquared();
    if ((!narrowest || width < narrowestWidth) && IsEar(outline, corner)) {
      narrowest = corner;
      narrowestWidth = width;
    }
  }
  return narrowest;
}

std::vector<Polygon> Triangulate(Polygon outline) {
  std::vector<Polygon> triangles;
  while (outline.size() >= 3) {
    const auto ear = NarrowestEar(outline);
    if (!ear) break;
    if (TurnAt(outline, *ear) > 0) triangles.push_back({Before(outline, *ear), outline[*ear], After(outline, *ear)});
    EraseCorner(outline, *ear);
  }
  return triangles;
}

// The two pieces as one, if they share an edge and the result is still a valid piece.
std::optional<Polygon> Joined(const Polygon& a, const Polygon& b) {
  if (a.size() + b.size() - 2 > kMaxPieceCorners) return std::nullopt;
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (std::size_t j = 0; j < b.size(); ++j) {
      if (a[i] != After(b, j) || After(a, i) != b[j]) continue;
      Polygon joined;
      for (std::size_t step = 1; step < a.size(); ++step) joined.push_back(a[(i + step) % a.size()]);
      for (std::size_t step = 1; step < b.size(); ++step) joined.push_back(b[(j + step) % b.size()]);
      return IsConvex(joined) ? std::optional(joined) : std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace

float SignedArea(std::span<const Vec2> polygon) {
  float doubled = 0;
  for (std::size_t i = 2; i < polygon.size(); ++i) doubled += Turn(polygon[0], polygon[i - 1], polygon[i]);
  return doubled / 2;
}

Rect BoundsOf(std::span<const Vec2> points) {
  Rect bounds{points.front(), points.front()};
  for (const Vec2 point : points) {
    bounds.min = {std::min(bounds.min.x, point.x), std::min(bounds.min.y, point.y)};
    bounds.max = {std::max(bounds.max.x, point.x), std::max(bounds.max.y, point.y)};
  }
  return bounds;
}

Polygon ConvexHull(Polygon points) {
  if (points.size() < 3) return points;
  const auto isLower = [](Vec2 a, Vec2 b) { return std::tie(a.y, a.x) < std::tie(b.y, b.x); };
  if (!std::is_sorted(points.begin(), points.end(), isLower)) std::sort(points.begin(), points.end(), isLower);

  // Built in kept room and then copied over the points, which always have room for it, so that a hull allocates
  // nothing once the room has grown.
  thread_local Polygon hull;
  hull.clear();
  hull.reserve(points.size() + 1);
  const auto addSide = [](auto point, auto end) {
    const std::size_t start = hull.size();
    for (; point != end; ++point) {
      while (hull.size() >= start + 2 && Turn(hull[hull.size() - 2], hull.back(), *point) <= 0) hull.pop_back();
      hull.push_back(*point);
    }
    hull.pop_back();  // The other side starts with it.
  };
  addSide(points.begin(), points.end());
  addSide(points.rbegin(), points.rend());
  points.assign(hull.begin(), hull.end());
  return points;
}

Polygon WithFewerCorners(Polygon convex, std::size_t maxCorners) {
  while (convex.size() > maxCorners) {
    std::size_t flattest = 0;
    float leastTurn = TurnAt(convex, 0);
    for (std::size_t corner = 1; corner < convex.size(); ++corner) {
      if (const float turn = TurnAt(convex, corner); turn < leastTurn) {
        flattest = corner;
        leastTurn = turn;
      }
    }
    EraseCorner(convex, flattest);
  }
  return convex;
}

std::vector<Polygon> ConvexPieces(Polygon outline) {
  if (outline.size() < 3) return {};
  if (SignedArea(outline) < 0) std::reverse(outline.begin(), outline.end());
  if (outline.size() <= kMaxPieceCorners && IsConvex(outline)) return {outline};

  // Each triangle is cut off next to later ones, so joining from the last one grows the core outward.
  const std::vector<Polygon> triangles = Triangulate(std::move(outline));
  std::vector<Polygon> pieces;
  for (auto triangle = triangles.rbegin(); triangle != triangles.rend(); ++triangle) {
    const auto absorbs = [&](Polygon& piece) {
      auto joined = Joined(piece, *triangle);
      if (joined) piece = std::move(*joined);
      return joined.has_value();
    };
    if (std::none_of(pieces.begin(), pieces.end(), absorbs)) pieces.push_back(*triangle);
  }
  return pieces;
}

}  // namespace scrapline
