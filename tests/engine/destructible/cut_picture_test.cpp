#include "engine/destructible/cut_picture.h"

#include <gtest/gtest.h>

#include "engine/destructible/convex_cover.h"

namespace scrapline {
namespace {

constexpr int kCell = 4;

CutPicture WhiteSlab(int width, int height) { return {Bitmap(width, height, Rgba8::From(kWhite)), kCell}; }

void Bite(CutPicture& picture, Vec2 center, float radius) {
  picture.Cut(StampShape::Circle(0.5F), StampMatrix(center, Vec2{radius, radius} * 2), 0.08F, 1);
}

bool Covers(const std::vector<Polygon>& pieces, Vec2 point) {
  return std::any_of(pieces.begin(), pieces.end(), [point](Polygon piece) {
    const float area = SignedArea(piece);
    piece.push_back(point);
    return SignedArea(ConvexHull(piece)) <= area + 1e-3F;
  });
}

TEST(CutPicture, ABiteIsCountedAndGetsADarkRim) {
  CutPicture picture = WhiteSlab(160, 160);
  Bite(picture, {80, 0}, 40);

  EXPECT_NEAR(picture.Mask().SolidCount() * kCell * kCell, 160 * 160 - kPi * 40 * 40 / 2, 100);
  EXPECT_EQ(picture.Texels().At(80, 30).a, 0);
  EXPECT_EQ(picture.Texels().At(80, 43).a, 255);
  EXPECT_LT(picture.Texels().At(80, 43).r, 40);
  EXPECT_EQ(picture.Texels().At(80, 50).r, 255);
  EXPECT_LT(picture.TakeChanged().height, 60);
  EXPECT_TRUE(picture.TakeChanged().IsEmpty());
}

TEST(CutPicture, AnIslandMovesIntoAPictureOfItsOwn) {
  CutPicture picture = WhiteSlab(200, 40);
  Bite(picture, {140, 20}, 30);
  const auto islands = Islands(picture.Mask().SolidRegion());
  ASSERT_EQ(islands.size(), 2U);

  PixelRect area;
  const CutPicture piece = picture.Extract(islands[1], area);
  picture.Erase(islands[1]);

  EXPECT_EQ(piece.Mask().SolidCount(), CellCount(islands[1]));
  EXPECT_EQ(picture.Mask().SolidCount(), CellCount(islands[0]));
  EXPECT_LT(area.width, 50);
  EXPECT_EQ(piece.Texels().At(190 - area.x, 20).a, 255);
  EXPECT_EQ(picture.Texels().At(190, 20).a, 0);
}

TEST(Islands, JoinAroundBendsButNotAcrossCorners) {
  const Region horseshoeAndCorner{{0, 0, 1}, {0, 3, 4}, {1, 0, 4}, {2, 4, 5}};
  const auto islands = Islands(horseshoeAndCorner);
  ASSERT_EQ(islands.size(), 2U);
  EXPECT_EQ(CellCount(islands[0]), 6);
}

TEST(ConvexCover, LeavesBitesOpenWithinItsBudget) {
  CutPicture picture = WhiteSlab(160, 160);
  EXPECT_EQ(ConvexCover(Islands(picture.Mask().SolidRegion()), 5, 2).size(), 1U);

  Bite(picture, {80, 0}, 40);
  Bite(picture, {160, 100}, 40);
  const auto pieces = ConvexCover(Islands(picture.Mask().SolidRegion()), 5, 2);

  EXPECT_LE(pieces.size(), 5U);
  for (const Vec2 air : {Vec2{80, 15}, Vec2{145, 100}}) EXPECT_FALSE(Covers(pieces, air / kCell));
  for (const Vec2 solid : {Vec2{10, 10}, Vec2{150, 10}, Vec2{70, 80}, Vec2{130, 152}}) {
    EXPECT_TRUE(Covers(pieces, solid / kCell));
  }
}

}  // namespace
}  // namespace scrapline
