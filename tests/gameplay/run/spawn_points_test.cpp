#include "gameplay/objects/object_test.h"

namespace scrapline {
namespace {

// Two objects dropped into one another fall, land and ride the belt as one, each inside the other.
TEST_F(ObjectTest, ACrowdedDropZoneSendsTheNextObjectInAboveTheCrowd) {
  for (const float y : {14.0F, 16.0F}) {
    for (float x = -4.5F; x <= 4.5F; x += 1.5F) Hang({x, y});
  }
  for (int drop = 0; drop < 5; ++drop) {
    const Vec2 point = FindNonOverlappingPosition();
    EXPECT_TRUE(IsPositionClear(point, 1)) << point.x << ", " << point.y;
    EXPECT_GT(point.y, 16);
  }

  Hang({0, 28});
  EXPECT_TRUE(IsPositionClear(FindNonOverlappingPositionForLastObject(), 1.5F));
}

}  // namespace
}  // namespace scrapline
