/*
 * Checks the height of the belt platform without a running game. One part turns a weight into a
 * target height, and the other moves the platform toward it step by step. The fixture keeps the
 * height and its clock through a test, so each call builds on the ones before.
 */
#include "gameplay/run/conveyor_height.h"

#include <gtest/gtest.h>

namespace scrapline {
namespace {

constexpr float kMaxWeight = 265;
constexpr float kDeadLineY = -6;

struct ConveyorHeightTest : testing::Test {
  float TargetAfter(float weight, double secondsLater = 0.1) {
    now += secondsLater;
    height.UpdateConveyorTargetWithThreshold(weight, kMaxWeight, kDeadLineY, now);
    return height.Target();
  }

  ConveyorHeight height;
  double now = 0;
};

TEST_F(ConveyorHeightTest, TheTargetRunsFromEmptyToJustAboveTheDeadLine) {
  // The range runs from 2.5 down to -5.3, which is 0.7 above the dead line; half the weight takes
  // half of those 7.8 units. A weight beyond the maximum goes no lower.
  EXPECT_FLOAT_EQ(TargetAfter(132.5F), -1.4F);
  EXPECT_FLOAT_EQ(TargetAfter(1000), -5.3F);
  EXPECT_FLOAT_EQ(TargetAfter(0), 2.5F);
}

TEST_F(ConveyorHeightTest, TheTargetIgnoresFlutterAndHaste) {
  const float settled = TargetAfter(100.4F);
  EXPECT_EQ(TargetAfter(100), settled);
  EXPECT_EQ(TargetAfter(100.4F), settled);
  // A change of 0.4 was ignored, but 0.6 is enough. The jump to 200 then fails only because it
  // comes after 0.05 s.
  const float lighter = TargetAfter(99.8F);
  EXPECT_GT(lighter, settled);
  EXPECT_EQ(TargetAfter(200, 0.05), lighter);
}

TEST_F(ConveyorHeightTest, ThePlatformSinksWithoutOvershootAndStopsExactly) {
  const float target = TargetAfter(kMaxWeight);
  // Ten seconds in steps of a sixtieth: never upward, never past the target and never faster than
  // 8 units a second.
  for (int step = 0; step < 600; ++step) {
    const float before = height.Current();
    height.UpdateConveyorPosition(1.0F / 60);
    ASSERT_LE(height.Current(), before);
    ASSERT_GE(height.Current(), target);
    ASSERT_LE(before - height.Current(), 8.0F / 60);
  }
  EXPECT_EQ(height.Current(), target);
  EXPECT_TRUE(height.ShouldSnapToTarget(0.02F));
}

TEST_F(ConveyorHeightTest, TheOtherCurvesEaseInNearTheTarget) {
  // At 0.075 both curves give three quarters of their second argument; at 0 the first still gives
  // 1.
  EXPECT_FLOAT_EQ(ConveyorHeight::ApplyEaseOutCurve(0.075F, 8), 6);
  EXPECT_FLOAT_EQ(ConveyorHeight::ApplyEaseOutCurve(0, 8), 1);
  EXPECT_FLOAT_EQ(ConveyorHeight::ApplyEaseInSmoothTime(0.075F, 0.8F), 0.6F);
  EXPECT_NEAR(ConveyorHeight::CalculateDynamicSmoothTime(0.75F), 0.4307F, 1e-3);
}

}  // namespace
}  // namespace scrapline
