/*
 * Answers overlap queries by placing a solver shape in world units, asking the solver which
 * fixtures' boxes reach its bounding box, and testing those exactly. Each search first brings the
 * solver up to date, then gathers the matching attachments in a list that all searches share. The
 * next search overwrites that list, so callers get collider handles instead.
 */
#include "engine/physics/physics.h"

#include <box2d/box2d.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/physics/physics_system.h"

namespace scrapline {
namespace {

class OverlapSearch : public b2QueryCallback {
 public:
  OverlapSearch(const b2Shape& shape, const QueryFilter& filter) : shape_(shape), filter_(filter) {}

  void Run(ColliderList& results) {
    Search();
    std::sort(found_.begin(), found_.end(), BySerial);
    results.clear();
    for (const Attachment* attachment : found_) results.emplace_back(attachment->collider);
  }

  // The first of what Run would list.
  Handle<Collider> First() {
    Search();
    const auto first = std::min_element(found_.begin(), found_.end(), BySerial);
    return first == found_.end() ? nullptr : (*first)->collider;
  }

 private:
  // Serials differ, so the order does not depend on how the solver happens to walk its fixtures.
  static bool BySerial(const Attachment* a, const Attachment* b) { return a->serial < b->serial; }

  void Search() {
    b2AABB box;
    shape_.ComputeAABB(&box, origin_, 0);
    b2World& solver = PhysicsSystem::Get().SyncedSolver();
    found_.clear();
    // A new number makes the marks of all earlier searches stale at once, with nothing to reset.
    search_ = ++lastSearch_;
    solver.QueryAABB(this, box);
  }

  // A collider of several fixtures is reported once for each that the box reaches.
  bool ReportFixture(b2Fixture* fixture) override {
    const Attachment* const attachment = &Attachment::Of(*fixture);
    if (attachment->foundBySearch != search_ && filter_.Accepts(*attachment->collider) &&
        b2TestOverlap(&shape_, 0, fixture->GetShape(), 0, origin_, fixture->GetBody()->GetTransform())) {
      // Marked only on a real overlap: a collider whose first fixture misses may still be found
      // through another.
      attachment->foundBySearch = search_;
      found_.push_back(attachment);
    }
    // False would end the query at this fixture.
    return true;
  }

  static inline std::uint64_t lastSearch_ = 0;
  // Kept for its memory. No search starts inside another: the solver calls nothing of the game's.
  static inline std::vector<const Attachment*> found_;

  const b2Shape& shape_;
  const QueryFilter& filter_;
  // No move or turn, since the query shapes carry their world position in their own coordinates.
  const b2Transform origin_{b2Vec2(0, 0), b2Rot(0)};
  std::uint64_t search_ = 0;
};

}  // namespace

LayerNames::LayerNames(std::initializer_list<const char*> names) {
  // Checked before copying, which would otherwise write past the array.
  if (names.size() > kMost)
    throw std::length_error(fmt::format("a query names {} layers, more than {}", names.size(), kMost));
  std::copy(names.begin(), names.end(), names_.begin());
  count_ = names.size();
}

bool QueryFilter::Accepts(const Collider& collider) const {
  if (collider.isTrigger && !includeTriggers) return false;
  // Compared by name, so a filter never uses up a layer's bit.
  return layers.empty() || std::find(layers.begin(), layers.end(), collider.Object().Layer()) != layers.end();
}

void Physics::SetLayersCollide(std::string_view a, std::string_view b, bool collide) {
  PhysicsSystem::Get().Layers().SetCollide(a, b, collide);
}

void Physics::OverlapBox(const Rect& box, const QueryFilter& filter, ColliderList& results) {
  b2PolygonShape shape;
  // The solver wants half sizes: a box from (0, 0) to (4, 2) becomes 2 and 1 around (2, 1).
  shape.SetAsBox(box.Size().x / 2, box.Size().y / 2, {box.Center().x, box.Center().y}, 0);
  OverlapSearch(shape, filter).Run(results);
}

void Physics::OverlapCircle(Vec2 center, float radius, const QueryFilter& filter, ColliderList& results) {
  b2CircleShape shape;
  shape.m_p = {center.x, center.y};
  shape.m_radius = radius;
  OverlapSearch(shape, filter).Run(results);
}

Handle<Collider> Physics::OverlapCircle(Vec2 center, float radius, const QueryFilter& filter) {
  b2CircleShape shape;
  shape.m_p = {center.x, center.y};
  shape.m_radius = radius;
  return OverlapSearch(shape, filter).First();
}

// With no radius at all, the solver's test would miss a point that lies inside.
Handle<Collider> Physics::OverlapPoint(Vec2 point, const QueryFilter& filter) {
  // A point outside a collider by less than this radius counts as a hit too.
  return OverlapCircle(point, b2_linearSlop, filter);
}

Seconds Physics::SolverTime() { return PhysicsSystem::Get().SolverTime(); }

}  // namespace scrapline
