/*
 * Turns a collider's convex shapes into Box2D fixtures on one body and keeps them up to date.
 * Refresh compares what the fixtures were made from with the present state and, on a difference,
 * destroys and rebuilds them all. Each fixture points back to its Attachment through its user
 * data, which is how Of finds it, so an Attachment must stay at its address. The body must outlive
 * it, because the destructor removes the fixtures through it.
 */
#include "engine/physics/attachment.h"

#include <box2d/box2d.h>

#include <cmath>

#include "base/work_profile.h"
#include "engine/physics/solver_body.h"
#include "engine/scene/game_object.h"

namespace scrapline {
namespace {

const WorkKind kFixtureWork("fixtures");

constexpr float kMinEdgeLength = 2 * b2_linearSlop;
constexpr float kMinThickness = b2_linearSlop;
static_assert(kMaxPieceCorners <= b2_maxPolygonVertices, "a convex piece must fit in the solver's polygon");

// Built from the local values, which unlike the world's stay exactly the same while the body moves.
Affine ToBody(const GameObject& object, const GameObject& bodyObject) {
  // A Box2D body has a position and a rotation but no scale, so the scale has to go into the
  // shapes. The object must be the body's own or lie below it, or the climb would run past the
  // root.
  if (&object == &bodyObject) return Affine::Place({}, 0, object.WorldScale());
  return ToBody(*object.Parent(), bodyObject) *
         Affine::Place(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
}

// Drops each corner that lies too close to the last one kept, or to the first.
void DropShortEdges(Polygon& hull) {
  std::size_t kept = 0;
  for (const Vec2 corner : hull) {
    if (kept == 0 ||
        (Distance(corner, hull[kept - 1]) > kMinEdgeLength && Distance(corner, hull[0]) > kMinEdgeLength)) {
      // Written in place: `kept` never passes the corner being read.
      hull[kept++] = corner;
    }
  }
  hull.resize(kept);
}

// False for a sliver. The shape is filled in by hand, since b2PolygonShape::Set aborts on what it cannot use.
bool MakePolygon(const Polygon& corners, const Affine& toBody, b2PolygonShape& shape) {
  thread_local Polygon hull;  // kept, since a cut rebuilds every piece of its object
  hull.clear();
  for (const Vec2 corner : corners) hull.push_back(toBody.Point(corner));
  hull = WithFewerCorners(ConvexHull(std::move(hull)), kMaxPieceCorners);
  DropShortEdges(hull);
  // Area over diagonal is roughly the thickness: at a slop of 0.005, a strip of 1 by 0.004 is
  // refused. The negated comparison also refuses an area that is not a number.
  if (hull.size() < 3 || !(SignedArea(hull) > BoundsOf(hull).Size().Length() * kMinThickness)) return false;

  shape.m_count = static_cast<int>(hull.size());
  for (std::size_t i = 0; i < hull.size(); ++i) {
    // The corners run counterclockwise, so the normal to the right of an edge points outwards: a
    // bottom edge along (1, 0) gets (0, -1). No edge has length zero here, since DropShortEdges
    // has run.
    const Vec2 along = (hull[(i + 1) % hull.size()] - hull[i]).Normalized();
    shape.m_vertices[i] = {hull[i].x, hull[i].y};
    shape.m_normals[i] = {along.y, -along.x};
  }
  b2MassData massData;
  // Only the centroid is wanted, and the density does not affect it.
  shape.ComputeMass(&massData, 1);
  shape.m_centroid = massData.center;
  return true;
}

// Placed as ConvexShape::Placed would place it.
bool MakeCircle(const ConvexShape& circle, const Affine& toBody, b2CircleShape& shape) {
  const Vec2 center = toBody.Point(circle.corners[0]);
  // A circle cannot become an ellipse, so the longer axis decides: scaled by (2, 1), a radius of 1
  // becomes 2.
  const float radius =
      circle.radius > 0 ? circle.radius * std::max(toBody.xAxis.Length(), toBody.yAxis.Length()) : circle.radius;
  shape.m_p = {center.x, center.y};
  shape.m_radius = radius;
  const bool isFinite = std::isfinite(radius) && std::isfinite(center.x) && std::isfinite(center.y);
  return isFinite && radius > kMinThickness;
}

}  // namespace

Attachment::Attachment(Collider& source, std::uint64_t order, const SolverBody& holder, b2Body& body)
    : collider(&source),
      serial(order),
      owner(holder),
      bodySerial(holder.serial),
      body_(body),
      parent_(source.Object().Parent()) {}

Attachment::~Attachment() { DestroyFixtures(); }

const Attachment& Attachment::Of(b2Fixture& fixture) {
  return *reinterpret_cast<const Attachment*>(fixture.GetUserData().pointer);
}

bool Attachment::HasStrayed(const GameObject& bodyObject) const {
  // A new parent counts even under the same body. The second test catches the case where an
  // ancestor was moved and the parent stayed the same.
  return collider->Object().Parent() != parent_ || !collider->Object().IsInside(bodyObject);
}

bool Attachment::Refresh(const GameObject& bodyObject, const PhysicsMaterial& bodyMaterial, LayerMatrix& layers) {
  const GameObject& object = collider->Object();
  const Source source{collider->Revision(), layers.Revision(), ToBody(object, bodyObject),
                      collider->material.value_or(bodyMaterial), collider->isTrigger};
  // Rebuilding ends the fixtures' contacts in the solver, so an unchanged collider must be left
  // alone.
  if (source == source_ && object.Layer() == layer_) return false;
  const WorkSpan span(kFixtureWork);
  source_ = source;
  layer_ = object.Layer();
  DestroyFixtures();

  const LayerMatrix::Layer& layer = layers.Find(layer_);
  // The density stays at Box2D's default of 0, so fixtures give the body no mass of their own.
  b2FixtureDef definition;
  definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  definition.friction = source.material.friction;
  definition.restitution = source.material.bounciness;
  definition.isSensor = source.isTrigger;
  definition.filter.categoryBits = layer.bit;
  definition.filter.maskBits = layer.collidesWith;
  fixtures_.reserve(collider->Shapes().size());
  for (const ConvexShape& shape : collider->Shapes()) {
    b2CircleShape circle;
    b2PolygonShape polygon;
    // One corner stands for a circle. For a polygon the radius is not used.
    const bool isCircle = shape.corners.size() == 1;
    const bool isMade =
        isCircle ? MakeCircle(shape, source.toBody, circle) : MakePolygon(shape.corners, source.toBody, polygon);
    // An unusable shape is left out and the others are still made. As source_ is already stored,
    // it is not tried again until something changes.
    if (!isMade) continue;
    definition.shape = isCircle ? static_cast<b2Shape*>(&circle) : &polygon;
    // Box2D copies the shape, so the locals may go out of scope.
    fixtures_.push_back(body_.CreateFixture(&definition));
  }
  return true;
}

void Attachment::DestroyFixtures() {
  for (b2Fixture* fixture : fixtures_) body_.DestroyFixture(fixture);
  // Cleared so that the destructor or the next Refresh does not destroy them a second time.
  fixtures_.clear();
}

}  // namespace scrapline
