#include "engine/physics/contact_tracker.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/solver_body.h"
#include "engine/scene/game_object.h"

namespace scrapline {
namespace {

std::pair<const SolverBody*, const SolverBody*> BodiesOf(b2Contact& contact) {
  const SolverBody* const a = &Attachment::Of(*contact.GetFixtureA()).owner;
  const SolverBody* const b = &Attachment::Of(*contact.GetFixtureB()).owner;
  return a->serial < b->serial ? std::pair(a, b) : std::pair(b, a);
}

}  // namespace

ContactTracker::Key ContactTracker::KeyOf(std::uint64_t a, std::uint64_t b) {
  return std::min(a, b) << 32 | std::max(a, b);
}

// A body that left and came back (a pooled object) has a new serial, and none of its old contacts.
bool ContactTracker::Side::IsStillSimulated() const {
  if (!body) return object && object->ActiveInHierarchy();
  return body->solverBody_ && body->solverBody_->serial == serial;
}

void ContactTracker::Report(b2World& world) {
  std::swap(previous_, current_);
  Gather(world);

  auto before = previous_.begin();
  for (raising_ = 0; raising_ < current_.size(); ++raising_) {
    Pair& pair = current_[raising_];
    for (; before != previous_.end() && before->key < pair.key; ++before) Raise(&RigidBody::contactEnded, *before);
    const bool lasts = before != previous_.end() && before->key == pair.key;
    if (lasts) ++before;
    Raise(lasts ? &RigidBody::contactStayed : &RigidBody::contactBegan, pair);
  }
  for (; before != previous_.end(); ++before) Raise(&RigidBody::contactEnded, *before);
}

void ContactTracker::SettlePoints() {
  for (std::size_t i = raising_; i < current_.size(); ++i) PointsOf(current_[i]);
}

// The solver's list is a chain of loads, each waiting for the one before. Most contacts outlast a step, so the list of
// the step before tells which contacts lie a few places on: asking for those early lets the memory fetch them while the
// walk goes on. A wrong guess costs a fetch, never a wrong result.
void ContactTracker::ListContacts(b2World& world) {
  constexpr std::size_t kLookAhead = 8;
  const auto count = static_cast<std::size_t>(world.GetContactCount());
  std::swap(listed_, listedBefore_);
  listed_.resize(count);
  listedBefore_.resize(count + kLookAhead);  // a guess past the old end is null, and fetches nothing
  b2Contact* contact = world.GetContactList();
  for (std::size_t i = 0; i < count; ++i, contact = contact->GetNext()) {
    __builtin_prefetch(listedBefore_[i + kLookAhead]);
    listed_[i] = contact;
  }
}

void ContactTracker::Gather(b2World& world) {
  ListContacts(world);
  touches_.clear();
  for (b2Contact* contact : listed_) {
    if (!contact->IsTouching()) continue;
    touches_.push_back(
        {KeyOf(Attachment::Of(*contact->GetFixtureA()).bodySerial, Attachment::Of(*contact->GetFixtureB()).bodySerial),
         contact});
  }
  std::sort(touches_.begin(), touches_.end(), [](const Touch& a, const Touch& b) { return a.key < b.key; });

  current_.clear();
  std::size_t pointCount = 0;
  for (std::size_t i = 0; i < touches_.size(); ++i) {
    const Touch& touch = touches_[i];
    if (current_.empty() || current_.back().key != touch.key) {
      const auto [first, second] = BodiesOf(*touch.contact);
      current_.push_back({touch.key,
                          {first->objectHandle, first->rigidBodyHandle, first->serial},
                          {second->objectHandle, second->rigidBodyHandle, second->serial},
                          i,
                          0,
                          pointCount});
    }
    Pair& pair = current_.back();
    ++pair.touchCount;
    if (touch.contact->GetFixtureA()->IsSensor() || touch.contact->GetFixtureB()->IsSensor()) continue;
    pair.isTrigger = false;
    pair.pointCount += touch.contact->GetManifold()->pointCount;
    pointCount += touch.contact->GetManifold()->pointCount;
  }
  points_.resize(pointCount);
}

std::span<const Vec2> ContactTracker::PointsOf(Pair& pair) {
  const std::span points = std::span(points_).subspan(pair.firstPoint, pair.pointCount);
  if (std::exchange(pair.pointsAreFound, true)) return points;
  auto next = points.begin();
  for (const Touch& touch : std::span(touches_).subspan(pair.firstTouch, pair.touchCount)) {
    const b2Contact& contact = *touch.contact;
    if (contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor()) continue;
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    for (int i = 0; i < contact.GetManifold()->pointCount; ++i) *next++ = {manifold.points[i].x, manifold.points[i].y};
  }
  return points;
}

// Each listener may take bodies out of the simulation, so both sides are looked at anew for each.
void ContactTracker::Raise(Event event, Pair& pair) {
  const bool ended = event == &RigidBody::contactEnded;
  const auto tell = [&](const Side& listener, const Side& other) {
    if (!listener.body || !((*listener.body).*event).HasListeners()) return;
    if (!listener.IsStillSimulated() || (!ended && !other.IsStillSimulated())) return;
    ((*listener.body).*event)
        .Emit({other.object, other.body, ended ? std::span<const Vec2>() : PointsOf(pair), pair.isTrigger});
  };
  tell(pair.first, pair.second);
  tell(pair.second, pair.first);
}

}  // namespace scrapline
