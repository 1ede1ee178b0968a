/*
 * Keeps a collider's form as convex pieces in the object's own space, and has the physics system
 * know of it only while it is enabled. Boxes and paths are both turned into pieces and handed to
 * SetShapes, which counts each change.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_system.h"
#include "engine/physics/rigid_body.h"

namespace scrapline {

// The copy is a temporary, so this calls the overload below, which changes it in place.
ConvexShape ConvexShape::Placed(const Affine& place) const& { return ConvexShape(*this).Placed(place); }

ConvexShape ConvexShape::Placed(const Affine& place) && {
  for (Vec2& corner : corners) corner = place.Point(corner);
  if (radius > 0) radius *= std::max(place.xAxis.Length(), place.yAxis.Length());
  return std::move(*this);
}

// Asked of many colliders in every step, so it places the corners one by one instead of copying the shapes.
Rect Collider::Bounds() const {
  const Affine& toWorld = Object().ToWorld();
  // The same rule as in Placed, so that the bounds hold the circle as it is placed.
  const float scale = std::max(toWorld.xAxis.Length(), toWorld.yAxis.Length());
  // Empty until the first corner, since starting from a zero rectangle would pull the world's
  // origin into the bounds.
  std::optional<Rect> bounds;
  for (const ConvexShape& shape : shapes_) {
    const float radius = shape.radius > 0 ? shape.radius * scale : shape.radius;
    for (const Vec2 corner : shape.corners) {
      const Vec2 point = toWorld.Point(corner);
      const Rect box{point - Vec2{radius, radius}, point + Vec2{radius, radius}};
      bounds = bounds ? Rect{{std::min(bounds->min.x, box.min.x), std::min(bounds->min.y, box.min.y)},
                             {std::max(bounds->max.x, box.max.x), std::max(bounds->max.y, box.max.y)}}
                      : box;
    }
  }
  // Without shapes, a rectangle of no size at the object's position.
  return bounds.value_or(Rect::Around(Object().Position(), {}));
}

RigidBody* Collider::Body() const { return Object().GetComponentInParent<RigidBody>(); }

void Collider::SetShapes(std::vector<ConvexShape> shapes) {
  shapes_ = std::move(shapes);
  ++revision_;
  ++shapeChanges_;
}

void Collider::OnEnable() { PhysicsSystem::Get().Add(*this); }

void Collider::OnDisable() { PhysicsSystem::Get().Remove(*this); }

void BoxCollider::SetBox(Vec2 size, Vec2 offset) {
  const Rect box = Rect::Around(offset, size);
  SetShapes({{{box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}}}});
}

void PolygonCollider::SetPath(Polygon path) {
  // Setting the same path again costs neither a new division into pieces nor a new revision, on
  // which Attachment would rebuild its fixtures.
  if (path == path_) return;
  path_ = std::move(path);
  std::vector<ConvexShape> shapes;
  for (Polygon& piece : ConvexPieces(path_)) shapes.push_back({std::move(piece)});
  SetShapes(std::move(shapes));
}

}  // namespace scrapline
