// Internal to the physics folder.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/rigid_body.h"

class b2Contact;
class b2World;

namespace scrapline {

class SolverBody;

// Turns the solver's contacts, which are per fixture and vanish with it, into events per pair of objects, by comparing
// who touches whom after each step with the step before.
class ContactTracker {
 public:
  void Report(b2World& world);

 private:
  using Key = std::pair<std::uint64_t, std::uint64_t>;  // the two bodies' serials, the lower first
  using Event = Signal<const Contact&> RigidBody::*;

  struct Touch {
    Key key;
    b2Contact* contact;
    const SolverBody* first;
    const SolverBody* second;
  };

  struct Side {
    Handle<GameObject> object;
    Handle<RigidBody> body;
    std::uint64_t serial = 0;

    bool IsStillSimulated() const;
  };

  struct Pair {
    Key key;
    Side first;
    Side second;
    std::size_t firstPoint = 0;
    std::size_t pointCount = 0;
    bool isTrigger = true;
  };

  void Gather(b2World& world);
  void AddToCurrentPair(b2Contact& contact);
  void Raise(Event event, const Pair& pair) const;

  // Members only so that a step allocates nothing.
  std::vector<Touch> touches_;
  std::vector<Vec2> points_;

  std::vector<Pair> current_;  // ordered by key
  std::vector<Pair> previous_;
};

}  // namespace scrapline
