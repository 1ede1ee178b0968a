/*
 * Keeps velocity and force on the component itself and asks the solver body about contacts and
 * sleep; without one there are none.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/physics_system.h"

namespace scrapline {

void RigidBody::AddImpulse(Vec2 impulse) {
  // The lower limit keeps a mass of 0 from dividing by zero. An impulse of 3 on a mass of 2 adds
  // 1.5.
  if (type == BodyType::Dynamic) velocity += impulse / std::max(mass, SolverBody::kMinMass);
}

void RigidBody::AddForce(Vec2 force) {
  if (type == BodyType::Dynamic) force_ += force;
}

bool RigidBody::IsSleeping() const { return solverBody_ && solverBody_->IsSleeping(); }

void RigidBody::GetContacts(const QueryFilter& filter, ColliderList& results) const {
  results.clear();
  if (solverBody_) solverBody_->CollectContacts(filter, results);
}

bool RigidBody::IsTouching(const QueryFilter& filter) const { return solverBody_ && solverBody_->Touches(filter); }

void RigidBody::OnEnable() { PhysicsSystem::Get().Add(*this); }

void RigidBody::OnDisable() {
  PhysicsSystem::Get().Remove(*this);
  velocity = {};
  angularVelocity = 0;
  force_ = {};
}

}  // namespace scrapline
