/*
 * Runs a press as a state machine that FixedUpdate drives as far as the last small hit; from there
 * the WaitAndPress task takes over and brings the state back to Stop. The checks refill
 * processedObjects_ with a physics query, and the freezing, density and damage code reads that
 * list. Intervals are measured on physicsTime_, which runs on between presses and is never reset,
 * so only differences of it mean anything. Freezing changes the objects' own bodies and outlasts
 * the list, which is why both the final press and OnDisable call FreeAllObjects.
 */
#include "gameplay/gears/press_machine.h"

#include "base/log.h"
#include "base/work_profile.h"
#include "core/rules/balancing.h"
#include "engine/drawing/camera.h"
#include "engine/scene/scene.h"
#include "gameplay/debris/effects.h"
#include "gameplay/gears/press_machine_parts.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/run/layers.h"
#include "shell/sound/sound_manager.h"

namespace scrapline {
namespace {

const WorkKind kPressWork("press");

constexpr float kReachHeight = 5;
constexpr float kPackedDensity = 4.5F;  // the objects' widths, summed, over the gap between the plates
constexpr float kLeastCarry = 0.001F;
constexpr float kSinkingIn = 0.1F;  // more than a resting object does

void PlaySound(const std::string& key, float volume) { SoundManager::Instance()->PlaySfx(key, volume); }

// Takes the widest single collider, not their sum; an object without colliders gives 0 and adds
// nothing to the density.
float WidthOf(const DestructibleObject& object) {
  float widest = 0;
  object.ForEachCollider(
      [&widest](const Collider& collider) { widest = std::max(widest, collider.Bounds().Size().x); });
  return widest;
}

// A single collider that reaches more than kSinkingIn below the plate's upper edge makes this
// false.
bool LiesOnTop(const DestructibleObject& object, const PressMachineParts& plate) {
  const float top = plate.Object().RequireComponent<Collider>().Bounds().max.y;
  bool isAbove = true;
  object.ForEachCollider(
      [&isAbove, top](const Collider& collider) { isAbove = isAbove && collider.Bounds().min.y > top - kSinkingIn; });
  return isAbove;
}

}  // namespace

Task<> PressMacine::StartPress() {
  if (state_ != E_PressState::Stop) co_return;
  state_ = E_PressState::Pressing;
  lastDensityCheckTime_ = lastCheckTime_ = crushStartTime_ = 0;
  crushCount_ = 0;
  previousPressY_ = left->Object().Position().y;
  isTrackingY_ = true;
  left->StartPress();
  right->StartPress();

  PlaySound("sfx_press_start", 0.25F);
  co_await Delay(250ms);
  PlaySound("sfx_pressing", 0.5F);
}

void PressMacine::FixedUpdate() {
  physicsTime_ += Time::kFixedDelta;
  if (state_ == E_PressState::Stop || state_ == E_PressState::Restore) return;
  const WorkSpan span(kPressWork);

  // Taken before CheckPressArea can change the state, so that FreezeLandedObjects still runs in
  // the step that starts the crushing. The press no longer counts as stalled by then, so what has
  // landed is frozen even between closed plates.
  const bool isClosingIn = state_ == E_PressState::Pressing;
  if (isClosingIn) CheckPressArea();
  if (isTrackingY_) CheckAndMoveObjectsWithPress();
  if (isClosingIn) FreezeLandedObjects();

  if (physicsTime_ - lastCheckTime_ >= CHECK_INTERVAL) {
    // This timer also runs during Pressing and StartCrushing leaves it alone, so the first small
    // hit falls on the next quarter-second tick, up to 0.25 s after the crushing starts.
    if (state_ == E_PressState::Crushing) CheckCrushing();
    lastCheckTime_ = physicsTime_;
  }
  if (state_ == E_PressState::Crushing && physicsTime_ - lastDensityCheckTime_ >= DENSITY_CHECK_INTERVAL) {
    CheckDensityAndMove();
    lastDensityCheckTime_ = physicsTime_;
  }
}

void PressMacine::OnDisable() {
  if (state_ == E_PressState::Stop) return;
  // Without this the final press could go on to slam and hit after the state is back at Stop. The
  // plates are not sent home here; a later press closes in from where they stand.
  finalPress_.Cancel();
  left->StopPress();
  right->StopPress();
  FreeAllObjects();
  isTrackingY_ = false;
  state_ = E_PressState::Stop;
}

// --- Pressing

Rect PressMacine::SpaceBetweenPlates() const {
  const Vec2 leftPlate = left->Object().Position();
  const float rightX = right->Object().Position().x;
  return Rect::Around({(leftPlate.x + rightX) / 2, leftPlate.y}, {std::abs(rightX - leftPlate.x), kReachHeight});
}

void PressMacine::UpdateProcessedObjects() {
  Physics::OverlapBox(SpaceBetweenPlates(), {.layers = {kEnemyLayer}}, pressResults_);
  processedObjects_.clear();
  for (const Handle<Collider>& collider : pressResults_) {
    auto* const object = collider->Object().GetComponentInParent<DestructibleObject>();
    // The query returns colliders, and an object may own several. Listed twice, it would take each
    // hit twice and count double in the density.
    if (object && std::ranges::find(processedObjects_, ObjectRef(*object)) == processedObjects_.end()) {
      processedObjects_.emplace_back(*object);
    }
  }
}

bool PressMacine::CheckObjectsNotOverlapping() const {
  float widths = 0;
  for (const ObjectRef& object : processedObjects_) {
    if (object) widths += WidthOf(*object);
  }
  // With a gap of 0.4 the widths must add up to 1.8. An empty list counts as packed, so a press on
  // nothing goes on to the crushing instead of waiting.
  return processedObjects_.empty() || widths >= kPackedDensity * SpaceBetweenPlates().Size().x;
}

void PressMacine::CheckPressArea() {
  UpdateProcessedObjects();
  // What lies on the closed plates is still within reach, but nothing would ever move it: it counts as an empty space.
  const auto isOnTop = [this](const ObjectRef& object) { return LiesOnTop(*object, *left); };
  const bool isClosedOnNothing = left->IsClosed() && std::ranges::all_of(processedObjects_, isOnTop);
  if (!isClosedOnNothing && !CheckObjectsNotOverlapping()) return;
  left->StopPress();
  right->StopPress();
  StartCrushing();
}

// When the plates have closed on too little to crush, that is let fall onto the middle saw. Frozen above the saw's
// reach, it would hold up the press and the run for ever.
void PressMacine::FreezeLandedObjects() const {
  const bool isStalled = state_ == E_PressState::Pressing && left->IsClosed();
  for (const ObjectRef& object : processedObjects_) {
    // Written anew at each step, not only set, so an object frozen earlier is let go as soon as
    // the press stalls.
    if (object && object->GetRigidbody())
      object->GetRigidbody()->constraints = {.freezeY = object->IsStableOnce() && !isStalled};
  }
}

// The machine rises and sinks with the belt, and all that it has frozen must go along, between the plates or not: a
// rising belt would swallow the rest.
void PressMacine::CheckAndMoveObjectsWithPress() {
  const float y = left->Object().Position().y;
  const Vec2 shift{0, y - previousPressY_};
  // Returning before previousPressY_ is updated lets small moves add up: at 0.0004 a step, the
  // third step carries the objects by 0.0012. Nothing is lost to the threshold.
  if (std::abs(shift.y) <= kLeastCarry) return;
  for (const Handle<DestructibleObject>& object : Run().GetDestructibleObjectList()) {
    const Handle<RigidBody> body = object->GetRigidbody();
    if (body && body->IsSimulated() && body->constraints.freezeY) {
      object->Object().SetPosition(object->Object().Position() + shift);
    }
  }
  previousPressY_ = y;
}

// All of the scene's: some have left the space between the plates, or split off, since they were frozen.
void PressMacine::FreeAllObjects() {
  const WorkSpan span(kPressWork);
  for (const auto* object : Scene::Current().Top().GetComponentsInChildren<DestructibleObject>(true)) {
    if (const Handle<RigidBody> body = object->GetRigidbody()) body->constraints = {};
  }
}

// --- Crushing

void PressMacine::StartCrushing() {
  state_ = E_PressState::Crushing;
  crushCount_ = 0;
  crushStartTime_ = lastDensityCheckTime_ = physicsTime_;
  isTrackingY_ = true;
  PlaySound("sfx_crushing_start", 0.3F);
}

void PressMacine::CheckCrushing() {
  // Counted from zero, hit n is due n * 0.25 s after the start, so the eighth comes no sooner than
  // 1.75 s.
  if (physicsTime_ - crushStartTime_ < crushCount_ * CRUSH_INTERVAL) return;
  UpdateProcessedObjects();
  // Each hit deals an eighth to whatever is between the plates at that moment; an object that
  // slips in for the last three takes 3/8.
  HitProcessedObjects(FullDamage() * (1.0 / MAX_CRUSH_COUNT));
  ++crushCount_;
  PlaySound("sfx_crush_hit", 0.2F);
  crushed.Emit();
  // The task is kept in a member so that OnDisable can cancel it.
  if (crushCount_ >= MAX_CRUSH_COUNT) finalPress_ = WaitAndPress();
}

void PressMacine::CheckDensityAndMove() {
  UpdateProcessedObjects();
  // Destroyed objects loosen the pack. At a gap of 1 with widths of 4.4 left, 4.5 would be needed;
  // both plates move in by 0.02, and at 0.96 the need is 4.32, so they stop. With nothing left
  // between them they stay put.
  if (CheckObjectsNotOverlapping()) return;
  left->MoveIncremental(INCREMENTAL_MOVE_DISTANCE);
  right->MoveIncremental(-INCREMENTAL_MOVE_DISTANCE);
  LogInfo("크러싱 중 추가 이동 - 밀도가 낮아져서 더 가까이 이동");
}

// --- The final press

// It strikes what the last small hit found, as far as that is still in play.
Task<> PressMacine::WaitAndPress() {
  // Leaving Crushing ends the small hits and the density checks, which would otherwise replace the
  // slides of the slam with their own.
  state_ = E_PressState::Waiting;
  isTrackingY_ = false;
  FreeAllObjects();

  co_await Slam();
  // Worked out once, so that both slams of the upgraded press hit equally hard.
  const BigNumber dmg = FullDamage();
  HitProcessedObjects(dmg);
  if (Run().IsHaveSkill(E_SkillType::PressMachine_Upgrade_B)) {
    co_await Slam();
    HitProcessedObjects(dmg);
  }
  co_await RestorePress();
}

Task<> PressMacine::Slam() {
  co_await WhenAll({left->Back(), right->Back()});
  // Not awaited yet, so that the sound, the shake and the signal come while the plates are still
  // moving: the slide takes 250 ms and the shake comes after 200.
  const Task<> bumps = WhenAll({left->Bump(), right->Bump()});
  PlaySound("sfx_press_bump", 1);
  co_await Delay(200ms);
  {
    const WorkSpan span(kPressWork);
    if (Camera* const camera = Camera::Main()) camera->Shake(kBossShake);
    slammed.Emit();
  }
  co_await bumps;
}

Task<> PressMacine::RestorePress() {
  isTrackingY_ = false;
  state_ = E_PressState::Restore;
  co_await WhenAll({left->RestorePress(), right->RestorePress()});
  // Set only when both plates are home; until then StartPress turns down a new press.
  state_ = E_PressState::Stop;
}

// --- Damage

BigNumber PressMacine::FullDamage() const {
  return Balancing::GetGearDamage(GetData()) * (Balancing::GetStageMult() + 1);
}

void PressMacine::HitProcessedObjects(BigNumber dmg) const {
  const WorkSpan span(kPressWork);
  for (const ObjectRef& object : processedObjects_) {
    // The reference may have gone empty since the query, above all in the final press, which uses
    // an older list.
    if (object) ApplyDmgToTarget(*object, dmg);
  }
}

void PressMacine::ApplyDmgToTarget(DestructibleObject& target, BigNumber dmg) {
  const Vec2 position = target.Object().Position();
  target.ApplyDmg(dmg, false, position);
  CheckTargetDeath(target);
  Run().ShowItemDmg(dmg, position);
}

void PressMacine::CheckTargetDeath(const DestructibleObject& target) {
  if (target.GetLeftHp() <= 0) ShowEffect(kMachineSmokeEffect, target.Object().Position());
}

}  // namespace scrapline
