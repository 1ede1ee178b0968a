#include <set>
#include <utility>

#include "gameplay/objects/object_test.h"

namespace scrapline {
namespace {

// A crowded drop zone still takes the next object: after a warning, at one more random point of the zone, or for the
// boss at the zone's middle, whatever lies there already.
TEST_F(ObjectTest, ACrowdedDropZoneWarnsAndDropsIntoTheCrowd) {
  for (const float y : {14.0F, 16.0F}) {
    for (float x = -4.5F; x <= 4.5F; x += 1.5F) Hang({x, y});
  }
  std::set<std::pair<float, float>> points;
  for (int drop = 1; drop <= 5; ++drop) {
    const Vec2 point = FindNonOverlappingPosition();
    EXPECT_EQ(log.warnings.size(), static_cast<std::size_t>(drop));
    EXPECT_TRUE(point.x >= -4 && point.x <= 4 && point.y >= 14 && point.y <= 16) << point.x << ", " << point.y;
    points.emplace(point.x, point.y);
  }
  EXPECT_GT(points.size(), 1U) << "each a point of its own";

  for (const float y : {26.0F, 28.0F, 30.0F}) {
    for (const float x : {-2.0F, 0.0F, 2.0F}) Hang({x, y});
  }
  EXPECT_EQ(FindNonOverlappingPositionForLastObject(), (Vec2{0, 28}));
  EXPECT_EQ(log.warnings.size(), 6U);
}

}  // namespace
}  // namespace scrapline
