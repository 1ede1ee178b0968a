/*
 * Turns the weight on the belt into a platform height. UpdateConveyorTargetWithThreshold decides
 * whether a weight is worth a new target; UpdateConveyorPosition then draws a smoothed target
 * toward that one, and the platform toward the smoothed target. SmoothDamp makes both moves and
 * keeps the speed of each in its own member, so that a new target bends a movement under way
 * rather than restarting it.
 */
#include "gameplay/run/conveyor_height.h"

#include <algorithm>
#include <cmath>

#include "base/vec2.h"

namespace scrapline {
namespace {

// A hair under a tenth of a second, since six frames add up to one only within rounding.
constexpr double TARGET_UPDATE_INTERVAL = 0.1 - 1e-4;
constexpr float kWeightDecreaseThreshold = 0.5F;

constexpr float kTargetUpdateSmoothTime = 0.5F;
constexpr float kConveyorMinSmoothTime = 0.2F;  // at kSpeedDistanceThreshold from the target, and beyond
constexpr float kConveyorMaxSmoothTime = 0.8F;
constexpr float kSpeedDistanceThreshold = 1.5F;
constexpr float kConveyorMaxSpeed = 8;

constexpr float kEaseDistance = 0.15F;

}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt, float maxSpeed) {
  smoothTime = std::max(0.0001F, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * dt;
  const float decay = 1 / (1 + x + 0.48F * x * x + 0.235F * x * x * x);  // close to exp(-x)
  // Limits the speed by shortening the gap: at 8 units a second and a smooth time of 0.2 the step
  // aims at most 1.6 units away.
  const float gap = std::clamp(current - target, -maxSpeed * smoothTime, maxSpeed * smoothTime);
  const float drift = (velocity + omega * gap) * dt;

  velocity = (velocity - omega * drift) * decay;
  const float result = current - gap + (gap + drift) * decay;
  // The comparisons agree once the step has gone past the target: from 1 toward 2, a result of 2.1
  // makes both true, and the step ends on 2 at rest.
  if ((target > current) != (result > target)) return result;
  velocity = 0;
  return target;
}

void ConveyorHeight::UpdateConveyorTargetWithThreshold(float curWeight, float maxWeight, float deadLineY, double now) {
  // Taken on calls that return early too, so that a short peak between two updates still counts.
  maxWeightSinceLastUpdate_ = std::max(maxWeightSinceLastUpdate_, curWeight);
  if (now - lastTargetUpdateTime_ < TARGET_UPDATE_INTERVAL) return;

  const bool hasRisen = curWeight > previousWeight_;
  // Measured from the peak, so that small losses add up: from 3, a fall to 2.75 is ignored and one
  // to 2.5 is followed.
  const bool hasFallen = maxWeightSinceLastUpdate_ - curWeight >= kWeightDecreaseThreshold;
  if (!hasRisen && !hasFallen) return;

  // With the dead line at -3 a full belt stands at -2.3 and a half-full one at 0.1; an overload
  // sinks it no further.
  targetConveyorY_ = Lerp(kEmptyY, deadLineY + kFullClearance, Clamp01(curWeight / maxWeight));
  previousWeight_ = maxWeightSinceLastUpdate_ = curWeight;
  lastTargetUpdateTime_ = now;
}

void ConveyorHeight::UpdateConveyorPosition(float dt) {
  if (HasArrived()) {
    currentConveyorY_ = smoothedTargetY_ = targetConveyorY_;
    conveyorVelocity_ = targetVelocity_ = 0;
    return;
  }

  smoothedTargetY_ = SmoothDamp(smoothedTargetY_, targetConveyorY_, targetVelocity_, kTargetUpdateSmoothTime, dt);
  const float distance = std::abs(smoothedTargetY_ - currentConveyorY_);
  if (distance < 0.005F && std::abs(conveyorVelocity_) < 0.01F) {
    currentConveyorY_ = smoothedTargetY_;
    conveyorVelocity_ = 0;
    return;
  }

  const float closeness = 1 - Clamp01(distance / kSpeedDistanceThreshold);
  // Slower as it closes in: 0.5 seconds at a distance of 0.75, but 0.2 at 1.5 or more.
  const float smoothTime = Lerp(kConveyorMinSmoothTime, kConveyorMaxSmoothTime, closeness);
  currentConveyorY_ =
      SmoothDamp(currentConveyorY_, smoothedTargetY_, conveyorVelocity_, smoothTime, dt, kConveyorMaxSpeed);
}

bool ConveyorHeight::HasArrived() const {
  return std::abs(currentConveyorY_ - targetConveyorY_) < 0.02F &&
         std::abs(smoothedTargetY_ - targetConveyorY_) < 0.01F &&
         std::abs(smoothedTargetY_ - currentConveyorY_) < 0.01F;
}

float ConveyorHeight::ApplyEaseOutCurve(float distance, float maxSpeed) {
  if (distance >= kEaseDistance) return maxSpeed;
  const float closeness = 1 - distance / kEaseDistance;
  return std::max((1 - closeness * closeness) * maxSpeed, 1.0F);
}

float ConveyorHeight::ApplyEaseInSmoothTime(float distance, float smoothTime) {
  constexpr float kSmoothTimeOnArrival = 0.4F;
  return distance >= kEaseDistance ? smoothTime
                                   : Lerp(kSmoothTimeOnArrival, smoothTime, Clamp01(distance / kEaseDistance));
}

float ConveyorHeight::CalculateDynamicSmoothTime(float distance) {
  if (distance <= 0.1F) return kConveyorMaxSmoothTime;
  if (distance >= kSpeedDistanceThreshold) return kConveyorMinSmoothTime;
  // The power shortens the time sooner than a straight line would: at 0.75 it gives about 0.43
  // seconds rather than 0.5.
  return Lerp(kConveyorMaxSmoothTime, kConveyorMinSmoothTime, std::pow(distance / kSpeedDistanceThreshold, 0.7F));
}

bool ConveyorHeight::ShouldSnapToTarget(float distance) const {
  return distance < 0.03F && std::abs(conveyorVelocity_) < 0.8F;
}

}  // namespace scrapline
