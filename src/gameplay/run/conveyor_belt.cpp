#include "gameplay/run/conveyor_belt.h"

#include "core/rules/balancing.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"

namespace scrapline {
namespace {

constexpr float kTipSpeed = 30;  // degrees per second

}  // namespace

void ConveyorBelt::Awake() {
  Object().RequireComponent<RigidBody>().contactStayed.Connect(this,
                                                               [this](const Contact& contact) { Carry(contact); });
  SetSpeed(1);
}

void ConveyorBelt::Carry(const Contact& contact) const {
  RigidBody* load = contact.otherBody.Get();
  if (load && load->type == BodyType::Dynamic) load->velocity.x = direction.x * Balancing::GetConveyorBeltSpeed();
}

void ConveyorBelt::UpdateConveyorAnimSpeed() { SetSpeed(Balancing::GetConveyorBeltSpeed()); }

void ConveyorBelt::SetSpeed(float factor) {
  // The surface runs too: a still one would brake the load at its foot, and topple it.
  Object().RequireComponent<Collider>().surfaceSpeed = direction.x * factor;
  if (auto* animator = Object().GetComponent<Animator>()) animator->speed = factor;
}

void ConveyorBelt::GiveWay() {
  auto& body = Object().RequireComponent<RigidBody>();
  body.type = BodyType::Dynamic;
  body.angularVelocity = -direction.x * kTipSpeed;
}

}  // namespace scrapline
