#pragma once

#include <limits>

namespace scrapline {

// One critically damped step of `current` toward `target`, which it never passes. `velocity` is carried between steps.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt,
                 float maxSpeed = std::numeric_limits<float>::infinity());

// How high the belt platform stands under its load. The load sets a target, which is smoothed twice, so that a landing
// object makes the platform sag rather than jump. Heights are world units, times are seconds of game time.
class ConveyorHeight {
 public:
  static constexpr float kEmptyY = 2.5F;
  // How far above the dead line a full belt stops.
  static constexpr float kFullClearance = 0.7F;

  float Current() const { return currentConveyorY_; }
  float Target() const { return targetConveyorY_; }

  // Follows any rise of the weight, but only a clear fall, and at most ten times a second.
  void UpdateConveyorTargetWithThreshold(float curWeight, float maxWeight, float deadLineY, double now);
  void UpdateConveyorPosition(float dt);

  // Other curves for the approach, by the distance still to go.
  static float ApplyEaseOutCurve(float distance, float maxSpeed);
  static float ApplyEaseInSmoothTime(float distance, float smoothTime);
  static float CalculateDynamicSmoothTime(float distance);
  bool ShouldSnapToTarget(float distance) const;

 private:
  bool HasArrived() const;

  float targetConveyorY_ = kEmptyY;
  float smoothedTargetY_ = kEmptyY;
  float currentConveyorY_ = kEmptyY;
  float targetVelocity_ = 0;
  float conveyorVelocity_ = 0;
  float previousWeight_ = 0;
  float maxWeightSinceLastUpdate_ = 0;
  double lastTargetUpdateTime_ = 0;
};

}  // namespace scrapline
