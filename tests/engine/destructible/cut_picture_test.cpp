#include "engine/destructible/cut_picture.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/random.h"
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

// A cell counts as solid while at least half of its texels' alpha is left, whatever bites and thinning came before, and
// the cells at the ragged edge of a picture count the same way.
TEST(CutPicture, ItsMaskFollowsTheTexelsThroughManyBites) {
  Bitmap speckled(150, 97, Rgba8::From(kWhite));
  for (int y = 0; y < speckled.Height(); ++y) {
    for (int x = 0; x < speckled.Width(); ++x)
      speckled.At(x, y).a = static_cast<std::uint8_t>(255 - (x * 7 + y * 13) % 200);
  }
  speckled.Fill({0, 0, 2 * kCell, 2 * kCell}, {255, 255, 255, 128});  // cells exactly half opaque
  CutPicture picture(std::move(speckled), kCell);
  ASSERT_TRUE(picture.Mask().IsSolid(1, 1));
  const StampShape shapes[] = {StampShape::Circle(0.5F), StampShape::Star(7, 0.5F, 0.3F)};
  Random random(3);
  for (int bite = 0; bite < 60; ++bite) {
    const Vec2 at{random.Range(-10, 160), random.Range(-10, 107)};
    const float size = random.Range(4, 50);
    picture.Cut(shapes[bite % 2], Affine::Place(at, random.Range(0, 360), {size, size * 0.7F}), 0.06F,
                bite % 3 == 0 ? 0.4F : 1);

    for (int cellY = 0; cellY < picture.Mask().Extent().endY; ++cellY) {
      for (int cellX = 0; cellX < picture.Mask().Extent().endX; ++cellX) {
        int alpha = 0;
        for (int y = cellY * kCell; y < std::min((cellY + 1) * kCell, picture.Texels().Height()); ++y) {
          for (int x = cellX * kCell; x < std::min((cellX + 1) * kCell, picture.Texels().Width()); ++x) {
            alpha += picture.Texels().At(x, y).a;
          }
        }
        ASSERT_EQ(picture.Mask().IsSolid(cellX, cellY), alpha >= 128 * kCell * kCell)
            << "cell " << cellX << ", " << cellY << " after bite " << bite;
      }
    }
  }
  EXPECT_LT(picture.Mask().SolidCount(), picture.Mask().Extent().Width() * picture.Mask().Extent().Height() / 2);
}

// Each texel follows from how far its middle lies from the outline: half a texel inside, a full bite leaves it clear
// in the rim's colour; beyond the rim it keeps its own; in between it changes.
TEST(CutPicture, EachTexelFollowsItsDistanceFromTheOutline) {
  constexpr float kRimWidth = 0.06F;
  constexpr float kMargin = 0.02F;  // texels, off the borders between the cases
  struct Bite {
    StampShape shape;
    Vec2 at;
    float degrees;
    Vec2 size;
  };
  const Bite bites[] = {
      {StampShape::Circle(0.5F), {60, 60}, 0, {70, 70}},
      {StampShape::Star(7, 0.5F, 0.3F), {50, 70}, 33, {90, 60}},
      {StampShape::Star(5, 0.45F, 0.2F), {10, 100}, 250, {40, 55}},
      {StampShape(Polygon{{-0.5F, -0.5F}, {0.5F, -0.5F}, {0, 0.5F}}), {80, 30}, 90, {64, 64}},
  };
  for (const Bite& bite : bites) {
    CutPicture picture = WhiteSlab(120, 120);
    const Affine place = Affine::Place(bite.at, bite.degrees, bite.size);
    ASSERT_TRUE(picture.Cut(bite.shape, place, kRimWidth, 1));

    const Affine texelsToStamp = place.Inverse();
    const float texelsPerUnit = std::sqrt(std::abs(Cross(place.xAxis, place.yAxis)));
    const float rim = kRimWidth * texelsPerUnit;
    for (int y = 0; y < 120; ++y) {
      for (int x = 0; x < 120; ++x) {
        const float distance = bite.shape.DistanceAt(texelsToStamp.Point({x + 0.5F, y + 0.5F})) * texelsPerUnit;
        const Rgba8 texel = picture.Texels().At(x, y);
        const std::string where = fmt::format("{} at {}, {}, {} texels out", bite.degrees, x, y, distance);
        if (distance < -0.5F - kMargin) {
          ASSERT_EQ(texel.a, 0) << where;
          ASSERT_EQ(texel.r, 0x1b) << where;
        } else if (distance > rim + 0.5F + kMargin) {
          ASSERT_EQ(texel.r, 255) << where;
          ASSERT_EQ(texel.a, 255) << where;
        } else if (distance > -0.5F + kMargin && distance < rim + 0.5F - kMargin) {
          ASSERT_TRUE(texel.r < 255 || texel.a < 255) << where;
        }
      }
    }
  }
}

// A picture's first column is where a bite's rows are measured from, which must lose nothing far from it.
TEST(CutPicture, ASmallBiteFarAlongAWidePictureCutsAsOneNearItsStart) {
  constexpr int kShift = 4000;
  const auto changed = [](int width, Vec2 at, float degrees, Vec2 size) {
    CutPicture picture = WhiteSlab(width, 64);
    picture.Cut(StampShape::Star(5, 0.5F, 0.3F), Affine::Place(at, degrees, size), 0.06F, 1);
    std::string marks;
    const int left = static_cast<int>(at.x) - 8;
    for (int y = 20; y < 44; ++y) {
      for (int x = left; x < left + 16; ++x) marks += picture.Texels().At(x, y) == Rgba8::From(kWhite) ? '.' : '#';
      marks += '\n';
    }
    return marks;
  };
  for (const float degrees : {0.0F, 7.0F, 61.0F}) {
    for (const Vec2 size : {Vec2{2, 2}, Vec2{3, 2}, Vec2{6, 5}}) {
      const Vec2 near{20.25F, 31.5F};
      const std::string nearStart = changed(64, near, degrees, size);
      ASSERT_NE(nearStart.find('#'), std::string::npos);
      EXPECT_EQ(changed(kShift + 64, near + Vec2{kShift, 0}, degrees, size), nearStart) << degrees << "°, " << size.x;
    }
  }
}

// A block whose top row of cells is too faint to be solid, and beside it, one cell apart, a larger solid block.
TEST(CutPicture, AnErasedIslandLeavesNoSpecksAndTheFaintEdgeOfTheRestStays) {
  Bitmap blocks(48, 16);
  blocks.Fill({0, 0, 16, 4}, {255, 255, 255, 100});
  blocks.Fill({0, 4, 16, 12}, Rgba8::From(kWhite));
  blocks.Fill({20, 0, 28, 16}, Rgba8::From(kWhite));
  CutPicture picture(std::move(blocks), kCell);
  const auto islands = Islands(picture.Mask().SolidRegion());
  ASSERT_EQ(islands.size(), 2U);

  picture.Erase(islands[0]);

  for (int y = 0; y < 16; ++y) {
    for (int x = 20; x < 48; ++x) ASSERT_EQ(picture.Texels().At(x, y).a, 0) << x << ", " << y;
  }
  for (const int x : {0, 13, 15}) EXPECT_EQ(picture.Texels().At(x, 1).a, 100) << x;
}

TEST(Islands, JoinAroundBendsButNotAcrossCorners) {
  const Region horseshoeAndCorner{{0, 0, 1}, {0, 3, 4}, {1, 0, 4}, {2, 4, 5}};
  const auto islands = Islands(horseshoeAndCorner);
  ASSERT_EQ(islands.size(), 2U);
  EXPECT_EQ(CellCount(islands[0]), 6);
}

// Islands of one size keep the order of their first rows; an answer written over an earlier one keeps nothing of it.
TEST(Islands, ComeLargestFirstAndLeaveNothingOfAnEarlierAnswer) {
  const Region speckBarSpeck{{0, 0, 1}, {0, 3, 8}, {1, 3, 8}, {2, 0, 1}};
  std::vector<Region> islands;
  Islands(speckBarSpeck, islands);
  EXPECT_EQ(islands, (std::vector<Region>{{{0, 3, 8}, {1, 3, 8}}, {{0, 0, 1}}, {{2, 0, 1}}}));

  const Region bar{{4, 1, 3}};
  Islands(bar, islands);
  EXPECT_EQ(islands, std::vector<Region>{bar});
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

// A cover works in room kept from the last one, and may be written over an earlier one's pieces; what a larger mask
// left in either must not show in a smaller one's.
TEST(ConvexCover, IsTheSameWhateverWasCoveredBefore) {
  const std::vector<Region> step{{{0, 0, 8}, {1, 0, 8}, {2, 0, 3}, {3, 0, 3}}};
  const std::vector<Polygon> alone = ConvexCover(step, 5, 0.5F);
  ASSERT_EQ(alone.size(), 2U);

  CutPicture slab = WhiteSlab(160, 160);
  Bite(slab, {80, 0}, 40);
  Bite(slab, {0, 80}, 30);
  std::vector<Polygon> pieces;
  ConvexCover(Islands(slab.Mask().SolidRegion()), 14, 0.1F, pieces);
  ASSERT_GE(pieces.size(), 3U);
  ConvexCover(step, 5, 0.5F, pieces);
  EXPECT_EQ(pieces, alone);
  EXPECT_EQ(ConvexCover(step, 5, 0.5F), alone);
  EXPECT_EQ(ConvexCover(step, 1, 0.5F), (std::vector<Polygon>{{{0, 0}, {8, 0}, {8, 1.5F}, {3, 4}, {0, 4}}}));
}

}  // namespace
}  // namespace scrapline
