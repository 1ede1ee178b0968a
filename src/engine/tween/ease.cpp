/*
 * Computes easing from one In formula per family, deriving Out and InOut by mirroring it, and
 * evaluates keyed curves by easing between the two keys around a time.
 */
#include "engine/tween/ease.h"

#include "base/vec2.h"

namespace scrapline {
namespace {

// The order here and in Direction must match that of Ease, since Eased casts between them.
enum class Family { Sine, Quad, Cubic, Quart, Expo, Back, Elastic, Bounce };
enum class Direction { In, Out, InOut };
constexpr int kDirections = 3;

// Four parabolas, each a quarter as high as the one before.
float BounceOut(float t) {
  const float x = t * 2.75F;
  if (x < 1) return x * x;
  if (x < 2) return (x - 1.5F) * (x - 1.5F) + 0.75F;
  if (x < 2.5F) return (x - 2.25F) * (x - 2.25F) + 0.9375F;
  return (x - 2.625F) * (x - 2.625F) + 0.984375F;
}

float EasedIn(Family family, float t) {
  constexpr float kTenPercentOvershoot = 1.70158F;
  switch (family) {
    case Family::Sine:
      return 1 - std::cos(t * kPi / 2);
    case Family::Quad:
      return t * t;
    case Family::Cubic:
      return t * t * t;
    case Family::Quart:
      return t * t * t * t;
    case Family::Expo:
      // This gives 1/1024 at 0 rather than 0; Eased answers the ends itself, so they stay exact.
      return std::exp2(10 * (t - 1));
    case Family::Back:
      return t * t * (t + kTenPercentOvershoot * (t - 1));
    case Family::Elastic:
      return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3F);
    case Family::Bounce:
      return 1 - BounceOut(1 - t);
  }
  return t;
}

}  // namespace

float Eased(Ease ease, float t) {
  if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
  // OutCubic is 8, so its index is 7: 7 / 3 gives Cubic and 7 % 3 gives Out.
  const int index = static_cast<int>(ease) - 1;
  const auto family = static_cast<Family>(index / kDirections);
  const auto direction = static_cast<Direction>(index % kDirections);
  if (direction == Direction::In) return EasedIn(family, t);
  if (direction == Direction::Out) return 1 - EasedIn(family, 1 - t);
  return t < 0.5F ? EasedIn(family, 2 * t) / 2 : 1 - EasedIn(family, 2 - 2 * t) / 2;
}

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return time;
  // Finds the first key strictly later than `time`. Of two keys at the same time the second
  // therefore wins, which makes a jump, and the span interpolated below is never empty.
  const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
  if (next == keys_.begin()) return next->value;
  const Key& last = *(next - 1);
  if (next == keys_.end()) return last.value;
  return Lerp(last.value, next->value, Eased(next->ease, InverseLerp(last.time, next->time, time)));
}

}  // namespace scrapline
