#pragma once

#include "gameplay/gears/gear_melee.h"

namespace scrapline {

// A pooled shot that hurts the first unit it touches and is gone.
class ProjectileRoot : public GearMelee {
 public:
  // Lets it fly on after a hit.
  bool isPenetrate = false;

 protected:
  void Awake() override;
  void Attack(UnitRoot& target, Vec2 hitPoint) override;

  virtual void ShowHitEffect(Vec2 /*hitPoint*/) {}
};

}  // namespace scrapline
