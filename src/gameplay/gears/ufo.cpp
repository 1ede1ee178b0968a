#include "gameplay/gears/ufo.h"

#include <limits>

#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/tween/moves.h"
#include "gameplay/pool/pool_manager.h"
#include "gameplay/run/game_manager.h"
#include "shell/sound/sound_manager.h"

namespace scrapline {
namespace {

constexpr float kCallerRestX = 7;
constexpr float kCallerCallingX = 5;

constexpr float kAwayY = 14;
constexpr float kHoverY = 8.5F;
constexpr float kBeamReach = 1.5F;  // to each side
constexpr float kTooHeavy = 25;
constexpr float kPourSpread = 1.15F;  // to each side

bool HasUpgradeB() { return Run().IsHaveSkill(E_SkillType::UFO_Upgrade_B); }

}  // namespace

Task<> UFOCaller::CallSaucer() {
  Animate("Attack");
  co_await LocalMoveX(Object(), kCallerCallingX, 350ms);

  // The timer cannot run out from here.
  UpdateAttackCooldownTimer(std::numeric_limits<float>::lowest());
  GameObject& saucer = Pool().Get(HasUpgradeB() ? "UFO_Upgrade_B" : "UFO", &Run().GetGearArea());
  saucer.SetActive(true);
  saucer.RequireComponent<UFO>().StartMove([caller = Handle(this)] { caller->Withdraw(); });
}

void UFOCaller::Withdraw() {
  UpdateAttackCooldownTimer(0);
  LocalMoveX(Object(), kCallerRestX, 500ms);
  Animate("Idle");
}

void UFO::Awake() { animator_ = Object().RequireComponent<Animator>(); }

Task<> UFO::StartMove(std::function<void()> cb) {
  onVacuumEnd_ = std::move(cb);
  vacuumCount_ = 0;
  maxVacuumCount_ = static_cast<int>(Run().GetSkillValue(E_SkillType::UFO_Power_Up)) + 1;
  if (HasUpgradeB()) maxVacuumCount_ *= 2;

  Object().SetPosition({0, kAwayY});
  co_await LocalMoveY(Object(), kHoverY, 1500ms).SetEase(Ease::Linear);
  animator_->Play("Show");
}

Task<> UFO::StartVacuum() {
  SoundManager::Instance()->PlaySfxOneTime("sfx_ufo_laser", 0.75F);
  if (const ObjectRef target = FindTarget()) co_await BeamUp(target);
  co_await Delay(750ms);

  if (vacuumCount_++ < maxVacuumCount_) {
    StartVacuum();
    co_return;
  }
  animator_->Play("Hide");
  if (onVacuumEnd_) onVacuumEnd_();
}

ObjectRef UFO::FindTarget() const {
  const Vec2 saucer = Object().Position();
  ObjectRef nearest;
  float leastDistance = std::numeric_limits<float>::max();
  for (const Handle<DestructibleObject>& object : Run().GetDestructibleObjectList()) {
    const Vec2 offset = object->Object().Position() - saucer;
    const bool canBeLifted = object->GetMass() < kTooHeavy && (object->IsDragging() || object->IsStable());
    if (canBeLifted && std::abs(offset.x) <= kBeamReach && offset.Length() < leastDistance) {
      nearest = *object;
      leastDistance = offset.Length();
    }
  }
  return nearest;
}

// The press, a claw or another saucer may get to the object on its way up; it is then left alone.
Task<> UFO::BeamUp(ObjectRef target) {
  if (target->IsDragging()) target->CancelDragging();
  target->GetRigidbody()->SetSimulated(false);
  const auto place = [target](Vec2 position) {
    if (target) target->Object().SetPosition(position);
  };
  co_await TweenValue(this, target->Object().Position(), Object().Position(), 750ms, place).SetEase(Ease::InQuad);
  if (!target) co_return;

  const Handle<DestructibleObject> swallowed = target.Get();
  swallowed->Kill();
  gulped.Emit();
  co_await PourExperience(swallowed);
}

// A chunk for each threshold of health not yet paid for, provided that there are at least two. The amounts are read
// before the first wait, since the pool may hand the object out again meanwhile.
Task<> UFO::PourExperience(Handle<DestructibleObject> swallowed) {
  const BigNumber threshold = swallowed->GetCoinDropThreshold();
  BigNumber unpaid = swallowed->GetLastCoinDropHp() - swallowed->GetLeftHp();
  if (threshold <= 0 || unpaid * 0.5 < threshold) co_return;

  for (; unpaid >= threshold; unpaid -= threshold) {
    Run().ShowCoin(swallowed, Object().Position() + Vec2{Random::Play().Range(-kPourSpread, kPourSpread), 0}, true);
    co_await Delay(10ms);
  }
}

Task<> UFO::StartHide() {
  co_await LocalMoveY(Object(), kAwayY, 2500ms).SetEase(Ease::Linear);
  Object().SetActive(false);
}

}  // namespace scrapline
