#include "gameplay/gears/circular_saw.h"

#include "base/random.h"
#include "engine/tasks/waits.h"
#include "gameplay/run/game_manager.h"

namespace scrapline {
namespace {

constexpr float kUpgradedRotationSpeed = 480;  // degrees per second
constexpr float kUpgradedSparkDelay = 0.05F;   // seconds
constexpr float kUpgradedScale = 1.85F;
// From the belt's surface, which the saw's hub sits on, to just above the lower edge of its tread.
constexpr float kBeltDepth = 0.6F;
constexpr float kFarAway = 1000;

}  // namespace

void CircularSaw::CheckUpgrade() {
  RefreshAttackDelay();
  if (Run().IsHaveSkill(E_SkillType::Saw_Upgrade_A)) {
    SetRotationSpeed(kUpgradedRotationSpeed);
    SetSparkDelay(kUpgradedSparkDelay);
  }
  if (Run().IsHaveSkill(E_SkillType::Saw_Upgrade_B)) Object().SetLocalScale(kUpgradedScale);
}

// A saw that falls with a lost run shows whole.
void CircularSaw::LateUpdate() {
  if (!sprite) return;
  const bool ridesTheBelt = GetRigidbody().type == BodyType::Kinematic;
  const float beltUnderside = Run().GetConveyorY() - kBeltDepth;
  sprite->clip = ridesTheBelt ? std::optional(Rect{{-kFarAway, beltUnderside}, {kFarAway, kFarAway}}) : std::nullopt;
}

void CircularSaw::Attack(UnitRoot& target, Vec2 hitPoint) {
  SawRoot::Attack(target, hitPoint);
  // A saw bites in most steps, so a bite within the gap starts no task at all.
  if (!isWait_) PlayWheelSfx();
}

Task<> CircularSaw::PlayWheelSfx() {
  isWait_ = true;
  PlayWheelSound();
  co_await Delay(100ms + 1ms * Random::Cosmetic().Int(0, 50));
  isWait_ = false;
}

}  // namespace scrapline
