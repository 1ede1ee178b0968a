// The shapes that bodies touch with. A collider belongs to the nearest RigidBody on its object or above it, and follows
// its object's place, scale and layer. Without a body it is a wall that goes wherever its object is put.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/physics/polygon.h"
#include "engine/scene/component.h"

namespace scrapline {

class RigidBody;

struct PhysicsMaterial {
  float friction = 0.4F;
  float bounciness = 0;

  friend bool operator==(const PhysicsMaterial&, const PhysicsMaterial&) = default;
};

// A convex polygon, or a circle: one corner and a radius.
struct ConvexShape {
  Polygon corners;
  float radius = 0;

  // A circle stays round, and grows with the larger of the two scales.
  ConvexShape Placed(const Affine& place) const&;
  // The same, placed in this one's memory.
  ConvexShape Placed(const Affine& place) &&;
};

class Collider : public Component {
 public:
  // The upright box around it, in world units. It is right whether or not the body is simulated.
  Rect Bounds() const;
  // Null when there is none.
  RigidBody* Body() const;

  // In the object's space.
  const std::vector<ConvexShape>& Shapes() const { return shapes_; }
  // Changes whenever the shapes do.
  int Revision() const { return revision_; }
  // Grows whenever any collider's shapes change.
  static std::uint64_t ShapeChanges() { return shapeChanges_; }

  // A trigger reports contacts and stops nothing.
  bool isTrigger = false;
  // In place of the body's.
  std::optional<PhysicsMaterial> material;
  // Drags what lies on it by friction, like a belt: in units per second, clockwise (to the right on its upper side).
  float surfaceSpeed = 0;

 protected:
  void SetShapes(std::vector<ConvexShape> shapes);
  // The shapes, to be written over and handed back to SetShapes, for a collider that changes often to reuse their
  // memory. Until then it has none.
  std::vector<ConvexShape> TakeShapes() { return std::exchange(shapes_, {}); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  static inline std::uint64_t shapeChanges_ = 0;

  std::vector<ConvexShape> shapes_;
  int revision_ = 0;
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec2 size = {1, 1}, Vec2 offset = {}) { SetBox(size, offset); }

  void SetBox(Vec2 size, Vec2 offset = {});
};

class CircleCollider : public Collider {
 public:
  explicit CircleCollider(float radius = 0.5F, Vec2 offset = {}) { SetCircle(radius, offset); }

  void SetCircle(float radius, Vec2 offset = {}) { SetShapes({{{offset}, radius}}); }
};

// One outline, which may be concave. It touches nothing until it has been given one.
class PolygonCollider : public Collider {
 public:
  explicit PolygonCollider(Polygon path = {}) { SetPath(std::move(path)); }

  const Polygon& Path() const { return path_; }
  void SetPath(Polygon path);

 private:
  Polygon path_;
};

}  // namespace scrapline
