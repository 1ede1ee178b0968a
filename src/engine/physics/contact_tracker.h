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
//
// A pair's points are worked out only when a listener is about to hear them, since most pairs have none. They must be
// what the solver said at the end of the step, so whoever changes the solver while a report is under way first calls
// SettlePoints.
class ContactTracker {
 public:
  void Report(b2World& world);
  // Works out the points that the rest of the report may still hand out, while the solver is as the step left it.
  void SettlePoints();

  // A body's serial must fit in half of a pair's key.
  static constexpr std::uint64_t kMaxSerial = 0xFFFF'FFFF;

 private:
  // The two bodies' serials, the lower in the upper half: one number orders like the pair, and sorts faster.
  using Key = std::uint64_t;
  using Event = Signal<const Contact&> RigidBody::*;

  // Small, since the step's touches are sorted.
  struct Touch {
    Key key;
    b2Contact* contact;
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
    std::size_t firstTouch = 0;  // its touches, in touches_
    std::size_t touchCount = 0;
    std::size_t firstPoint = 0;  // the room kept for its points, in points_
    std::size_t pointCount = 0;
    bool isTrigger = true;
    bool pointsAreFound = false;
  };

  static Key KeyOf(std::uint64_t a, std::uint64_t b);
  void ListContacts(b2World& world);
  void Gather(b2World& world);
  void Raise(Event event, Pair& pair);
  std::span<const Vec2> PointsOf(Pair& pair);

  // Members only so that a step allocates nothing.
  std::vector<b2Contact*> listed_;  // all of the solver's contacts, touching or not
  std::vector<b2Contact*> listedBefore_;
  std::vector<Touch> touches_;
  std::vector<Vec2> points_;  // sized once a step: a listener's span must stay good while a later pair's are found

  std::vector<Pair> current_;  // ordered by key
  std::vector<Pair> previous_;
  std::size_t raising_ = 0;  // the pair of current_ being raised: those before it are done with
};

}  // namespace scrapline
