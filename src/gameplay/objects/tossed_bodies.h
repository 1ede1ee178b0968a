#pragma once

#include "engine/physics/rigid_body.h"

namespace scrapline {

class DestructibleObject;

// Below this height, whatever has fallen off the screen goes back to its pool.
inline constexpr float kFallOutY = -10;

// A small pooled thing that hops up, spinning, and falls through everything. Place and activate it before the throw.
class TossedBody : public Component {
 protected:
  // Impulses: to the side, and a whole number from the range upward.
  struct Throw {
    float sideways;
    int minUpward;
    int maxUpward;
  };

  void Toss(const Throw& strength, Vec2 direction, bool ignoreRandomX);

  void Awake() override;
  void FixedUpdate() override;

  Handle<RigidBody> rb_;
};

// A chunk of experience. The run counts it as it falls into the hopper, and hides it at the hopper's floor.
class Debris : public TossedBody {
 public:
  // Takes its look from the object. It hops to the side that `direction` points to, or straight up.
  void Drop(const DestructibleObject& from, Vec2 direction, bool ignoreRandomX);

 protected:
  void Awake() override;
};

class Coin : public TossedBody {
 public:
  void Drop(Vec2 direction, bool ignoreRandomX);
};

}  // namespace scrapline
