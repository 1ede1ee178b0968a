#pragma once

#include "engine/tasks/task.h"
#include "gameplay/gears/gear_ranged.h"
#include "gameplay/gears/projectile_root.h"

namespace scrapline {

// Flies a figure of eight over the belt and shoots lasers straight down.
class Drone : public GearRanged {
 public:
  // Once it has been placed: it rises from there, and then flies until the run ends.
  void StartAnimation();

  void CheckUpgrade() override { RefreshAttackDelay(); }
  void Fire() override { FireVolley(); }

 protected:
  void Awake() override;

 private:
  Task<> MoveInInfinityPattern();
  Vec2 OffsetInFigure(float seconds) const;
  Task<> FireVolley();

  Vec2 startPosition_;
  // Each drone flies a figure of its own.
  float randomTimeOffset_ = 0;  // radians
  float randomSpeedMultiplier_ = 1;
  Vec2 randomSizeMultiplier_{1, 1};
};

// Falls straight down until it hits, or has left the world. It bites at its own position: that is its tip.
class Drone_Laser : public ProjectileRoot {
 public:
  // No card changes a laser in flight.
  void CheckUpgrade() override {}

 protected:
  void FixedUpdate() override;
  void LateFixedUpdate() override;
  void ShowHitEffect(Vec2 hitPoint) override;
};

}  // namespace scrapline
