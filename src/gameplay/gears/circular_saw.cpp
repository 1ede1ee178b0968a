#include "gameplay/gears/circular_saw.h"

#include "base/random.h"
#include "engine/tasks/waits.h"
#include "gameplay/run/game_manager.h"

namespace scrapline {
namespace {

constexpr float kUpgradedRotationSpeed = 480;  // degrees per second
constexpr float kUpgradedSparkDelay = 0.05F;   // seconds
constexpr float kUpgradedScale = 1.85F;

}  // namespace

void CircularSaw::CheckUpgrade() {
  RefreshAttackDelay();
  if (Run().IsHaveSkill(E_SkillType::Saw_Upgrade_A)) {
    SetRotationSpeed(kUpgradedRotationSpeed);
    SetSparkDelay(kUpgradedSparkDelay);
  }
  if (Run().IsHaveSkill(E_SkillType::Saw_Upgrade_B)) Object().SetLocalScale(kUpgradedScale);
}

void CircularSaw::Attack(UnitRoot& target, Vec2 hitPoint) {
  SawRoot::Attack(target, hitPoint);
  PlayWheelSfx();
}

Task<> CircularSaw::PlayWheelSfx() {
  if (isWait_) co_return;
  isWait_ = true;
  PlayWheelSound();
  co_await Delay(100ms + 1ms * Random::Cosmetic().Int(0, 50));
  isWait_ = false;
}

}  // namespace scrapline
