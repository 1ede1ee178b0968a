/*
 * Adds up frame time while the run plays and calls Fire when the attack delay is reached.
 */
#include "gameplay/gears/gear_ranged.h"

#include "engine/animation/animator.h"
#include "gameplay/run/game_manager.h"

namespace scrapline {

void GearRanged::Update() {
  const float delay = GetAttackDelay();
  if (!Run().IsPlaying() || !isUpdateCooldown_ || delay < 0) return;

  attackCooldownTimer_ += Time::Delta();
  if (attackCooldownTimer_ < delay) return;
  // Any surplus is dropped: at a delay of 0.5, a timer at 0.52 starts again from 0.
  attackCooldownTimer_ = 0;
  Fire();
}

void GearRanged::Animate(std::string_view state) const {
  if (animator) animator->Play(state);
}

}  // namespace scrapline
