#pragma once

#include "gameplay/gears/gear_ranged.h"
#include "gameplay/gears/saw_root.h"

namespace scrapline {

// Throws a flying saw along its own axis, toward the middle: when it starts, and after every attack delay.
class Slicer : public GearRanged {
 public:
  void CheckUpgrade() override { RefreshAttackDelay(); }
  void Fire() override;

 protected:
  void Awake() override;
  void Start() override { Fire(); }
};

// The slicer's pooled blade. It flies straight through whatever it hits and out of the world; with the second upgrade
// it turns back at the sides of the screen, until it meets a border for the fourth time.
class Slicer_CircularSaw : public SawRoot {
 public:
  void CheckUpgrade() override;
  // Right is along the saw's own x axis, Left against it.
  void SetDirection(E_Direction direction) { direction_ = direction; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override { CacheScreenBoundaries(); }
  void AfterInit() override;
  void Attack(UnitRoot& target, Vec2 hitPoint) override;
  void LateFixedUpdate() override;

 private:
  void CacheScreenBoundaries();
  void CheckScreenBoundaryReflection();

  bool isUpgradeB_ = false;
  E_Direction direction_ = E_Direction::Right;
  float speed_ = 16;  // units per second
  int bounceCount_ = 0;
  Rect boundaries_;
  bool boundariesCached_ = false;
};

}  // namespace scrapline
