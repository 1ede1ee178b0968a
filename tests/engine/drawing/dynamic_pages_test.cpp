/*
 * Hands out and frees random texture regions and checks that they keep apart, get cleared room and
 * stay on few pages.
 */
#include "engine/drawing/dynamic_pages.h"

#include <gtest/gtest.h>

#include "base/random.h"

namespace scrapline {
namespace {

// Inclusive comparisons count a shared edge or corner as touching, so neighbours need a gap of at
// least one texel.
bool Touch(PixelRect a, PixelRect b) {
  return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

TEST(DynamicPagesTest, RegionsThatComeAndGoNeverTouchAndShareAFewPages) {
  DynamicPages pages;
  Random random;
  std::vector<TextureRegion> regions(80);
  for (int turn = 0; turn < 1000; ++turn) {
    TextureRegion& fresh = regions[random.Int(0, 80)] = TextureRegion(random.Int(1, 260), random.Int(1, 260));
    for (const TextureRegion& other : regions) {
      if (!other || &other == &fresh || other.Page() != fresh.Page()) continue;
      ASSERT_FALSE(Touch(other.Texels(), fresh.Texels()));
    }
  }
  EXPECT_LE(pages.PageCount(), 2);
}

TEST(DynamicPagesTest, ReusedRoomIsClearedAndAHugePictureStillFits) {
  DynamicPages pages;
  // The temporary region dies at the end of this statement, which frees its room for the next one.
  const PixelRect used = TextureRegion(Bitmap(8, 8, {255, 0, 0, 255})).Texels();
  const TextureRegion smaller(4, 4);
  ASSERT_EQ(smaller.Texels().x, used.x);
  // This texel lies outside the 4 by 4 region but inside the freed 8 by 8 one, so clearing just
  // the new region's own texels would leave it red.
  EXPECT_EQ(smaller.Page()->Pixels().At(used.x + 4, used.y + 4), Rgba8{});

  const TextureRegion huge(2047, 10);
  EXPECT_TRUE(huge.Page()->Pixels().Contains(huge.Texels()));
}

}  // namespace
}  // namespace scrapline
