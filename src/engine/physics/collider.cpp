#include "engine/physics/collider.h"

#include "engine/physics/physics_system.h"
#include "engine/physics/rigid_body.h"

namespace scrapline {

ConvexShape ConvexShape::Placed(const Affine& place) const {
  ConvexShape placed = *this;
  for (Vec2& corner : placed.corners) corner = place.Point(corner);
  if (radius > 0) placed.radius *= std::max(place.xAxis.Length(), place.yAxis.Length());
  return placed;
}

Rect Collider::Bounds() const {
  Polygon extremes;
  for (const ConvexShape& shape : shapes_) {
    const ConvexShape placed = shape.Placed(Object().ToWorld());
    const Rect box = BoundsOf(placed.corners);
    const Vec2 margin{placed.radius, placed.radius};
    extremes.insert(extremes.end(), {box.min - margin, box.max + margin});
  }
  return extremes.empty() ? Rect::Around(Object().Position(), {}) : BoundsOf(extremes);
}

RigidBody* Collider::Body() const { return Object().GetComponentInParent<RigidBody>(); }

void Collider::SetShapes(std::vector<ConvexShape> shapes) {
  shapes_ = std::move(shapes);
  ++revision_;
}

void Collider::OnEnable() { PhysicsSystem::Get().Add(*this); }

void Collider::OnDisable() { PhysicsSystem::Get().Remove(*this); }

void BoxCollider::SetBox(Vec2 size, Vec2 offset) {
  const Rect box = Rect::Around(offset, size);
  SetShapes({{{box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}}}});
}

void PolygonCollider::SetPath(Polygon path) {
  if (path == path_) return;
  path_ = std::move(path);
  std::vector<ConvexShape> shapes;
  for (Polygon& piece : ConvexPieces(path_)) shapes.push_back({std::move(piece)});
  SetShapes(std::move(shapes));
}

}  // namespace scrapline
