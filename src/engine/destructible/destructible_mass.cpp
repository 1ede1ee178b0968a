/*
 * Weighs the body once on waking and again whenever the sprite signals a change, as alpha count
 * times mass per pixel: a count of 200 at 0.01 gives 2.
 */
#include "engine/destructible/destructible_mass.h"

#include "engine/destructible/destructible_sprite.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"

namespace scrapline {

void DestructibleMass::Awake() {
  const Handle<DestructibleSprite> sprite = Object().RequireComponent<DestructibleSprite>();
  const Handle<RigidBody> body = Object().RequireComponent<RigidBody>();
  const auto weigh = [this, sprite, body] { body->mass = massPerPixel_ * static_cast<float>(sprite->AlphaCount()); };
  sprite->changed.Connect(this, weigh);
  weigh();
}

}  // namespace scrapline
