/*
 * Cuts outlines into convex pieces and checks the number of pieces, their corners, their convexity
 * and their total area. The outlines include a clockwise one, a corner in the middle of an edge
 * and a corner given twice.
 */
#include "engine/physics/polygon.h"

#include <gtest/gtest.h>

namespace scrapline {
namespace {

Polygon Star(int teeth) {
  Polygon star;
  // Even corners lie at 0.9 and odd ones at 0.7, so 12 teeth give 24 corners, 15 degrees apart.
  for (int i = 0; i < 2 * teeth; ++i) star.push_back(Vec2::FromAngle(180.0F * i / teeth) * (i % 2 ? 0.7F : 0.9F));
  return star;
}

TEST(Polygon, PiecesAreConvexSmallAndAddUpToTheOutline) {
  const struct {
    const char* name;
    Polygon outline;
    std::size_t mostPieces;
  } cases[] = {
      {"saw", Star(12), 18},
      {"clockwise L", {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, 2},
      {"tray with a corner on an edge", {{0, 0}, {2, 0}, {4, 0}, {4, 3}, {3, 3}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}, 3},
      {"repeated corner", {{0, 0}, {2, 0}, {2, 0}, {2, 2}, {1, 1}, {0, 2}}, 2},
  };
  for (const auto& [name, outline, mostPieces] : cases) {
    SCOPED_TRACE(name);
    const auto pieces = ConvexPieces(outline);
    EXPECT_LE(pieces.size(), mostPieces);
    float area = 0;
    for (const Polygon& piece : pieces) {
      EXPECT_LE(piece.size(), kMaxPieceCorners);
      // A piece with the same area as its own hull has no dent.
      EXPECT_NEAR(SignedArea(piece), SignedArea(ConvexHull(piece)), 1e-5);
      area += SignedArea(piece);
    }
    EXPECT_NEAR(area, std::abs(SignedArea(outline)), 1e-4);
  }
}

}  // namespace
}  // namespace scrapline
