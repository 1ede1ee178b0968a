#pragma once

#include <span>

#include "engine/physics/rigid_body.h"
#include "gameplay/gears/gear_root.h"
#include "gameplay/gears/hit_times.h"

namespace scrapline {

// A gear that hurts what it touches: at once, and then after every attack delay for as long as the contact lasts.
// It makes its own kinematic body and collider, so its template has neither.
class GearMelee : public GearRoot {
 public:
  RigidBody& GetRigidbody() const { return *rb_; }
  PolygonCollider& GetCollider() const { return *gearCollider_; }

  // Set by the template: the collider's first shape.
  Polygon outline;

 protected:
  void Awake() override;
  void Update() override;

 private:
  static constexpr float cleanupInterval = 5;  // seconds

  void OnContactBegan(const Contact& contact);
  void OnContactStayed(const Contact& contact);
  Vec2 GetBestCollisionPoint(std::span<const Vec2> points) const;

  HitTimes collidingObjects_;
  double lastCleanupTime_ = 0;
  Handle<RigidBody> rb_;
  Handle<PolygonCollider> gearCollider_;
};

}  // namespace scrapline
