#pragma once

#include <span>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/tasks/signal.h"

namespace scrapline {

enum class BodyType {
  Dynamic,    // moved by gravity, impulses and contacts
  Kinematic,  // moved by its velocity or by placing its object; touches dynamic bodies only
  Static      // like a kinematic body whose velocity is ignored
};

struct Constraints {
  bool freezeX = false;
  bool freezeY = false;
  bool freezeRotation = false;

  friend bool operator==(const Constraints&, const Constraints&) = default;
};

// One object touching another, however many colliders and pieces are involved.
struct Contact {
  // The object of the other body, or of the other collider when that has none. At the end of a contact it may be
  // inactive or gone.
  Handle<GameObject> other;
  Handle<RigidBody> otherBody;
  // In world units; good during the call only. Empty for a trigger and at the end of a contact.
  std::span<const Vec2> points;
  // Only triggers are involved.
  bool isTrigger = false;
};

// Puts its object under physics. The fields may be written at any time, and take effect in the next step.
//
// To move a body, place its object (or a parent), by code or by tween. A dynamic body is simply put there. Another kind
// travels there during the step and carries or pushes what it touches, unless it goes faster than kMaxCarrySpeed or
// turns faster than kMaxCarrySpin: then it is put there too, so that a blade shoves without flinging.
//
// Leaving the simulation (by deactivation too) ends the body's contacts and stops it.
class RigidBody : public Component {
 public:
  static constexpr float kMaxCarrySpeed = 12;  // units per second
  static constexpr float kMaxCarrySpin = 180;  // degrees per second

  explicit RigidBody(BodyType bodyType = BodyType::Dynamic) : type(bodyType) {}

  // A body that is not simulated stays where it is put, touches nothing and is found by no query.
  bool IsSimulated() const { return Enabled(); }
  void SetSimulated(bool simulated) { SetEnabled(simulated); }

  // Both act on the centre of mass of a dynamic body. A force lasts for the next step.
  void AddImpulse(Vec2 impulse);
  void AddForce(Vec2 force);

  // A body at rest falls asleep and costs nothing, until something moves it, touches it or leaves from under it.
  bool IsSleeping() const;

  // Refills `results` with the colliders that touch this body, each once.
  void GetContacts(const QueryFilter& filter, ColliderList& results) const;
  // Whether GetContacts would find any.
  bool IsTouching(const QueryFilter& filter) const;

  BodyType type;
  float mass = 1;
  float gravityScale = 1;
  float linearDamping = 0;
  float angularDamping = 0.05F;
  Vec2 velocity;
  float angularVelocity = 0;  // degrees per second
  Constraints constraints;    // on the centre of mass; placing the object still moves a frozen body
  PhysicsMaterial material;
  bool canSleep = true;

  // Raised after each step, in an order that is the same in every run. A pair raises one of them a step, and neither
  // of the first two once either body has left the simulation. Replacing a collider's shapes does not end a contact.
  Signal<const Contact&> contactBegan;
  Signal<const Contact&> contactStayed;
  Signal<const Contact&> contactEnded;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ContactTracker;
  friend class PhysicsSystem;
  friend class SolverBody;

  class SolverBody* solverBody_ = nullptr;  // while it is simulated
  Vec2 force_;
};

}  // namespace scrapline
