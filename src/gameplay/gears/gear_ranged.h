#pragma once

#include <string_view>

#include "gameplay/gears/gear_root.h"

namespace scrapline {

class Animator;

// A gear that fires each time its attack delay has run out while the run is playing. With a negative delay it never
// fires by itself.
class GearRanged : public GearRoot {
 public:
  virtual void Fire() = 0;

  // False holds the timer where it is.
  void SetIsUpdateCooldown(bool isUpdate) { isUpdateCooldown_ = isUpdate; }
  // Sets the seconds counted since the last shot.
  void UpdateAttackCooldownTimer(float seconds) { attackCooldownTimer_ = seconds; }

  // Set by the template of a gear that has the states "Attack" and "Idle".
  Handle<Animator> animator;

 protected:
  void Update() override;

  // Does nothing without an animator.
  void Animate(std::string_view state) const;

 private:
  bool isUpdateCooldown_ = true;
  float attackCooldownTimer_ = 0;
};

}  // namespace scrapline
