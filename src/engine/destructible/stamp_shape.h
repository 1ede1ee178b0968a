#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/drawing/sprite.h"
#include "engine/physics/polygon.h"

namespace scrapline {

// The shape of a cut: an outline inside the square from -0.5 to 0.5. Copies are cheap, and equal shapes share their
// preparation.
class StampShape {
 public:
  // Beyond this distance from the outline, DistanceAt no longer grows.
  static constexpr float kReach = 0.125F;

  // Cuts nothing.
  StampShape() = default;
  explicit StampShape(Polygon outline);

  static StampShape Circle(float radius);
  // A toothed bite.
  static StampShape Star(int teeth, float outerRadius, float innerRadius);
  // The outline of a sprite that fills the square, as seen from its middle. No sprite cuts nothing.
  static StampShape FromSprite(const SpriteRef& sprite);

  bool IsEmpty() const { return field_ == nullptr; }

  // Does the one-off work that the first cut would otherwise do.
  void Prepare() const;
  bool IsPrepared() const { return IsEmpty() || !field_->distances.empty(); }

  // The box around the outline.
  Rect Bounds() const;
  // Beyond this distance from the middle, DistanceAt gives `distance` or more, for a `distance` below kReach.
  float RadiusBeyond(float distance) const;

  // How far a point lies outside the outline; negative inside. The shape must be prepared and not empty.
  float DistanceAt(Vec2 point) const {
    const Vec2 at = (point + Vec2{kHalfSide, kHalfSide}) * kSamplesPerUnit;
    if (!IsInField(at)) return kReach;
    const int x = static_cast<int>(at.x);
    const int y = static_cast<int>(at.y);
    const float* const row = field_->distances.data() + y * kSamples + x;
    const float across = at.x - static_cast<float>(x);
    return Lerp(Lerp(row[0], row[1], across), Lerp(row[kSamples], row[kSamples + 1], across),
                at.y - static_cast<float>(y));
  }

  // The least and the most that DistanceAt gives near a point: over the square between the four samples around it.
  // A caller can decide on most points from these alone, allowing for the rounding of DistanceAt's blend, which is
  // below 1e-6. The shape must be prepared and not empty.
  struct Range {
    float least;
    float most;
  };
  Range RangeAt(Vec2 point) const {
    const Vec2 at = (point + Vec2{kHalfSide, kHalfSide}) * kSamplesPerUnit;
    if (!IsInField(at)) return {kReach, kReach};
    return field_->ranges[static_cast<std::size_t>(static_cast<int>(at.y) * (kSamples - 1) + static_cast<int>(at.x))];
  }

 private:
  static constexpr int kSamples = 64;
  static constexpr float kHalfSide = 0.5F + kReach;
  static constexpr float kSamplesPerUnit = (kSamples - 1) / (2 * kHalfSide);
  // The true distance changes no faster than the point moves, so a blend of the four samples around a point is never
  // further below its true distance than the diagonal between them, which this exceeds.
  static constexpr float kBlendShortfall = 1.5F / kSamplesPerUnit;

  struct Field {
    Polygon outline;
    std::vector<float> distances;  // kSamples rows of kSamples
    std::vector<Range> ranges;     // those of each square between samples, kSamples - 1 rows of kSamples - 1
  };

  // `at` counts samples from the field's corner.
  static bool IsInField(Vec2 at) { return at.x >= 0 && at.y >= 0 && at.x < kSamples - 1 && at.y < kSamples - 1; }

  std::shared_ptr<Field> field_;
};

// Places a stamp's unit square in the world.
inline Affine StampMatrix(Vec2 position, Vec2 size = {1, 1}, float degrees = 0) {
  return Affine::Place(position, degrees, size);
}

}  // namespace scrapline
