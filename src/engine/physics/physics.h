// The physics of the current world as a whole: its settings and its queries. Bodies are in rigid_body.h.
#pragma once

#include <array>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "base/seconds.h"
#include "engine/physics/collider.h"

namespace scrapline {

using ColliderList = std::vector<Handle<Collider>>;

// A few layer names, held without the heap so that a filter costs nothing to make. They are not copied, so they are
// taken only as the names of literals and constants, which outlive any filter.
class LayerNames {
 public:
  static constexpr std::size_t kMost = 4;

  LayerNames() = default;
  // Throws past kMost.
  LayerNames(std::initializer_list<const char*> names);

  bool empty() const { return count_ == 0; }
  const std::string_view* begin() const { return names_.data(); }
  const std::string_view* end() const { return names_.data() + count_; }

 private:
  std::array<std::string_view, kMost> names_;
  std::size_t count_ = 0;
};

struct QueryFilter {
  // None means all of them.
  LayerNames layers;
  bool includeTriggers = false;

  bool Accepts(const Collider& collider) const;
};

class Physics {
 public:
  static constexpr Vec2 kGravity{0, -9.81F};

  // All layers collide until told otherwise. Colliders may be on 16 different layers.
  static void SetLayersCollide(std::string_view a, std::string_view b, bool collide);

  // These refill `results` with each collider found, once, in the order in which they entered the simulation. They see
  // dynamic bodies where their objects are now, and the others where the last step left them.
  static void OverlapBox(const Rect& box, const QueryFilter& filter, ColliderList& results);
  static void OverlapCircle(Vec2 center, float radius, const QueryFilter& filter, ColliderList& results);
  // The first one in that order, or an empty handle.
  static Handle<Collider> OverlapCircle(Vec2 center, float radius, const QueryFilter& filter = {});
  static Handle<Collider> OverlapPoint(Vec2 point, const QueryFilter& filter = {});

  // The real time that this world has spent inside the solver's steps, for the benchmark.
  static Seconds SolverTime();
};

}  // namespace scrapline
