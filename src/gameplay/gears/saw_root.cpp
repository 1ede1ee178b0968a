/*
 * Gives a blade its toothed collider on initialisation, then spins it in the late physics step.
 * Each Attack passes its hit on, but sparks are rationed per object through
 * targetGrindEffectTimes_, which is purged of vanished objects in the same step.
 */
#include "gameplay/gears/saw_root.h"

#include "base/log.h"
#include "gameplay/debris/effects.h"
#include "gameplay/objects/unit_root.h"
#include "gameplay/pool/pool_manager.h"
#include "gameplay/run/game_manager.h"
#include "shell/sound/sound_manager.h"

namespace scrapline {

void SawRoot::Awake() {
  GearMelee::Awake();
  Pool().Load(kSawSparkEffect);
}

void SawRoot::AfterInit() { CreateSawTeethPoints(1, 1, kTeeth, kToothTip, kToothNotch); }

void SawRoot::CreateSawTeethPoints(float ellipseRatioX, float ellipseRatioY, int teethCount,
                                   float outerRadiusMultiplier, float innerRadiusMultiplier) {
  if (!separatedSprite) sprite = Object().GetComponent<SpriteRenderer>();
  if (!sprite) {
    LogWarning("SpriteRenderer가 필요합니다.");
    return;
  }

  const Rect bounds = sprite->Bounds();
  const Vec2 radii = bounds.Size() / 2 * Vec2{ellipseRatioX, ellipseRatioY};
  // Bounds are in world space, so the object's position is taken off to get an offset from the
  // saw.
  const Vec2 center = bounds.Center() - Object().Position();
  const int pointCount = 2 * teethCount;
  Polygon points;
  // Each tooth takes two points: 12 teeth make 24, 15 degrees apart, with tips at even indices and
  // notches at odd ones.
  for (int i = 0; i < pointCount; ++i) {
    const Vec2 outward = Vec2::FromAngle(360.0F * static_cast<float>(i) / static_cast<float>(pointCount));
    points.push_back(center + outward * radii * (i % 2 == 0 ? outerRadiusMultiplier : innerRadiusMultiplier));
  }
  GetCollider().SetPath(std::move(points));
}

void SawRoot::LateFixedUpdate() {
  RotateSaw();
  CleanupDestroyedTargets();
}

void SawRoot::RotateSaw() {
  // The remainder keeps the angle within one turn, however long the saw spins.
  Object().SetLocalRotation(std::fmod(Object().LocalRotation() + rotationSpeed_ * Time::kFixedDelta, 360.0F));
}

void SawRoot::Attack(UnitRoot& target, Vec2 hitPoint) {
  target.OnHit(*this, hitPoint);
  if (!CanShowGrindEffect(target)) return;
  ShowGrindEffect(hitPoint);
  // Noted only when a spark is shown. With a delay of 0.1 s and hits every 0.06 s, sparks come at
  // 0 and 0.12; noting every hit would put them off for as long as the contact lasts.
  targetGrindEffectTimes_.NoteNow(target.Object());
}

bool SawRoot::CanShowGrindEffect(const UnitRoot& target) const {
  return targetGrindEffectTimes_.IsDue(target.Object(), sparkDelay_);
}

void SawRoot::ShowGrindEffect(Vec2 hitPoint) { ShowEffect(kSawSparkEffect, hitPoint, &Run().GetEffectArea()); }

void SawRoot::PlayWheelSound() { SoundManager::Instance()->PlaySfxOneTime("sfx_saw_wheel", 0.1F); }

}  // namespace scrapline
