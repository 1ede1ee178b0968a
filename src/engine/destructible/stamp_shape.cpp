/*
 * Turns an outline into a grid of signed distances that cuts can sample cheaply. The constructor
 * only finds or creates the shared field; Prepare fills it in, once, for all shapes that share it.
 * The factories for circles, stars and sprites just build an outline and pass it to that
 * constructor.
 */
#include "engine/destructible/stamp_shape.h"

#include <algorithm>
#include <limits>

namespace scrapline {
namespace {

constexpr int kCircleCorners = 24;
constexpr int kTracedCorners = 72;
constexpr float kTraceStep = 1.0F / 256;

float SignedDistance(const Polygon& outline, Vec2 point) {
  float nearestSquared = std::numeric_limits<float>::max();
  bool inside = false;
  Vec2 from = outline.back();
  for (const Vec2 to : outline) {
    const Vec2 edge = to - from;
    const Vec2 offset = point - from;
    // Corners may coincide, as when several traces end in the middle; such an edge has no length
    // to divide by.
    const float along = edge == Vec2{} ? 0 : Clamp01(Dot(offset, edge) / edge.LengthSquared());
    nearestSquared = std::min(nearestSquared, (offset - edge * along).LengthSquared());
    // Counts the edges that a level ray from the point crosses; an odd number means inside. Using
    // > for both ends makes a ray through a shared corner count it once, not twice.
    if ((from.y > point.y) != (to.y > point.y) && (Cross(edge, offset) > 0) == (edge.y > 0)) inside = !inside;
    from = to;
  }
  return std::sqrt(nearestSquared) * (inside ? -1.0F : 1.0F);
}

// The last opaque point on the way from the middle of the picture to its edge.
Vec2 TraceOutward(const Bitmap& pixels, Vec2 direction) {
  Vec2 last;
  for (Vec2 point; std::abs(point.x) < 0.5F && std::abs(point.y) < 0.5F; point += direction * kTraceStep) {
    // The sum is made in double: in float, 0.5 + 0.49999997 rounds to 1 and would give a column
    // past the last.
    const auto x = static_cast<int>((0.5 + point.x) * pixels.Width());
    const auto y = static_cast<int>((0.5 - point.y) * pixels.Height());
    if (pixels.At(x, y).a >= 128) last = point;
  }
  return last;
}

}  // namespace

StampShape::StampShape(Polygon outline) {
  if (outline.size() < 3) return;
  // Every pooled projectile brings its own shape, and preparing one costs as much as a whole frame's physics.
  static std::vector<std::weak_ptr<Field>> fieldsInUse;
  // The loop below dereferences lock() unchecked, so expired fields must be gone first.
  std::erase_if(fieldsInUse, [](const auto& field) { return field.expired(); });
  for (const auto& field : fieldsInUse) {
    if (field.lock()->outline == outline) field_ = field.lock();
  }
  if (!field_) fieldsInUse.push_back(field_ = std::make_shared<Field>(Field{std::move(outline)}));
}

StampShape StampShape::Circle(float radius) { return Star(kCircleCorners / 2, radius, radius); }

StampShape StampShape::Star(int teeth, float outerRadius, float innerRadius) {
  Polygon outline;
  for (int corner = 0; corner < 2 * teeth; ++corner) {
    // Three teeth put a corner every 60 degrees, the outer ones at 0, 120 and 240. Fewer than two
    // teeth give too few corners, and so an empty shape.
    const float degrees = 180 * static_cast<float>(corner) / static_cast<float>(teeth);
    outline.push_back(Vec2::FromAngle(degrees) * (corner % 2 == 0 ? outerRadius : innerRadius));
  }
  return StampShape(std::move(outline));
}

StampShape StampShape::FromSprite(const SpriteRef& sprite) {
  if (!sprite || sprite->texels.IsEmpty()) return {};
  const Bitmap pixels = sprite->Pixels();
  Polygon outline;
  for (int corner = 0; corner < kTracedCorners; ++corner) {
    outline.push_back(TraceOutward(pixels, Vec2::FromAngle(360 * static_cast<float>(corner) / kTracedCorners)));
  }
  return StampShape(std::move(outline));
}

void StampShape::Prepare() const {
  if (IsEmpty() || !field_->distances.empty()) return;
  field_->distances.reserve(std::size_t{kSamples} * kSamples);
  for (int y = 0; y < kSamples; ++y) {
    for (int x = 0; x < kSamples; ++x) {
      const Vec2 sample{static_cast<float>(x), static_cast<float>(y)};
      // Sample 0 lies at -0.625 and sample 63 at 0.625. The cap at kReach makes the field's border
      // agree with what DistanceAt answers outside it.
      const Vec2 point = sample / kSamplesPerUnit - Vec2{kHalfSide, kHalfSide};
      field_->distances.push_back(std::min(SignedDistance(field_->outline, point), kReach));
    }
  }
  field_->ranges.reserve(std::size_t{kSamples - 1} * (kSamples - 1));
  for (int y = 0; y + 1 < kSamples; ++y) {
    for (int x = 0; x + 1 < kSamples; ++x) {
      const float* const row = field_->distances.data() + y * kSamples + x;
      // A blend of four samples never leaves their least and most, so these two bound it over the
      // whole square.
      const auto [least, most] = std::minmax({row[0], row[1], row[kSamples], row[kSamples + 1]});
      field_->ranges.push_back({least, most});
    }
  }
}

Rect StampShape::Bounds() const { return IsEmpty() ? Rect{} : BoundsOf(field_->outline); }

// Every point of the outline lies within its farthest corner's distance from the middle.
float StampShape::RadiusBeyond(float distance) const {
  if (IsEmpty()) return 0;
  float farthest = 0;
  for (const Vec2 corner : field_->outline) farthest = std::max(farthest, corner.Length());
  return farthest + distance + kBlendShortfall;
}

}  // namespace scrapline
