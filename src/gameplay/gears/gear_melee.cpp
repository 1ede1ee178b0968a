/*
 * Turns the contacts of the gear's body into timed attacks. Both contact handlers lead to
 * OnContactBegan, which asks collidingObjects_ whether the object is due, notes the time and
 * attacks, while Update clears old entries out of that memory.
 */
#include "gameplay/gears/gear_melee.h"

#include <numeric>

#include "engine/tasks/time.h"

namespace scrapline {
namespace {

constexpr float kSecondsRemembered = 10;

}  // namespace

void GearMelee::Awake() {
  GearRoot::Awake();
  rb_ = Object().AddComponent<RigidBody>(BodyType::Kinematic);
  gearCollider_ = Object().AddComponent<PolygonCollider>(outline);
  rb_->contactBegan.Connect(this, [this](const Contact& contact) { OnContactBegan(contact); });
  rb_->contactStayed.Connect(this, [this](const Contact& contact) { OnContactStayed(contact); });
}

void GearMelee::Update() {
  if (Time::Now() - lastCleanupTime_ < cleanupInterval) return;
  collidingObjects_.ForgetGone();
  // Each hit renews its entry, so only objects that have not been hit for this long are forgotten.
  collidingObjects_.ForgetOlderThan(kSecondsRemembered);
  lastCleanupTime_ = Time::Now();
}

void GearMelee::OnContactBegan(const Contact& contact) {
  if (!IsRunMoving() || !collidingObjects_.IsDue(contact.other, GetAttackDelay())) return;
  collidingObjects_.NoteNow(contact.other);
  Attack(*contact.other, GetBestCollisionPoint(contact.points));
}

// A lasting contact goes on hitting, but never starts to.
void GearMelee::OnContactStayed(const Contact& contact) {
  if (collidingObjects_.Has(contact.other)) OnContactBegan(contact);
}

Vec2 GearMelee::GetBestCollisionPoint(std::span<const Vec2> points) const {
  if (points.empty()) return Object().Position();
  // The mean of the points: (0, 0) and (2, 4) give (1, 2). The check above keeps this from
  // dividing by zero.
  return std::accumulate(points.begin(), points.end(), Vec2{}) / static_cast<float>(points.size());
}

}  // namespace scrapline
