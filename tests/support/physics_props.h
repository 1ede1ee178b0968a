// Simple things for a test to drop and stack.
#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"

namespace scrapline {

inline RigidBody& AddBox(const std::string& name, Vec2 position, Vec2 size, BodyType type = BodyType::Dynamic) {
  GameObject& object = GameObject::Create(name);
  object.SetPosition(position);
  object.AddComponent<BoxCollider>(size);
  return object.AddComponent<RigidBody>(type);
}

// Its upper side is at y 0.
inline RigidBody& AddFloor(const std::string& name = "Floor") {
  return AddBox(name, {0, -0.5F}, {30, 1}, BodyType::Kinematic);
}

// Counts a body's contacts while both live.
struct ContactCounts : Owner {
  explicit ContactCounts(RigidBody& body) {
    body.contactBegan.Connect(this, [this](const Contact&) { ++began; });
    body.contactStayed.Connect(this, [this](const Contact&) { ++stayed; });
    body.contactEnded.Connect(this, [this](const Contact&) { ++ended; });
  }

  int began = 0;
  int stayed = 0;
  int ended = 0;
};

}  // namespace scrapline
