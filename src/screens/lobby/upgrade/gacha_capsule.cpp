/*
 * Carries one capsule from its fall in the tray to its flight to a target. Enabling it resets
 * physics, icon scales and badges, so the same object can be shown again. SetGearType stores the
 * grade that Open later turns into a badge and the gear that MoveToTarget reports on landing.
 */
#include "screens/lobby/upgrade/gacha_capsule.h"

#include "engine/animation/animator.h"
#include "engine/tasks/waits.h"
#include "engine/tween/moves.h"
#include "platform/device/device.h"
#include "screens/lobby/upgrade/gear_sprites.h"
#include "shell/sound/sound_manager.h"

namespace scrapline {
namespace {

constexpr Seconds kTimeInChute = 50ms;
constexpr Seconds kFlightTime = 500ms;
constexpr float kSizeOnArrival = 25;

// Units a second.
constexpr float kQuietestKnock = 2;
constexpr float kLoudestKnock = 12;

}  // namespace

void GachaCapsule::Awake() {
  rb->contactBegan.Connect(this, [this](const Contact&) { Knock(); });
}

// Turns back on the simulation that MoveToTarget stops, and hides the badges that Open may have
// lit.
void GachaCapsule::OnEnable() {
  isOpened_ = false;
  rb->type = BodyType::Dynamic;
  rb->SetSimulated(true);
  iconContainer->SetLocalScale(1);
  GetIcon().SetLocalScale(1);
  x2_Badge->SetActive(false);
  x3_Badge->SetActive(false);
  ChangeSortingOrder(false);
}

// Uses the speed that FixedUpdate stored, because the collision itself changes the velocity. A
// speed of 6 plays at volume 0.5, 12 or more at 1, and 2 or less is silent.
void GachaCapsule::Knock() const {
  if (speedBeforeStep_ > kQuietestKnock)
    SoundManager::Instance()->PlaySfxOneTime("sfx_capsule_knock", Clamp01(speedBeforeStep_ / kLoudestKnock));
}

void GachaCapsule::ChangeSortingOrder(bool immediate) {
  if (immediate) {
    Object().SetAsLastSibling();
    return;
  }
  Object().SetSiblingIndex(0);
  After(this, kTimeInChute, [this] { Object().SetAsLastSibling(); });
}

void GachaCapsule::SetGearType(int grade, E_GearType type) {
  capsuleGrade_ = grade;
  gearType_ = type;
  gearSpriteRenderer->sprite = SpriteOfGear(gearSprites, type);
}

void GachaCapsule::Open() const {
  if (auto* animator = Object().GetComponent<Animator>()) animator->Play("Show");
  x2_Badge->SetActive(capsuleGrade_ == kSilver);
  x3_Badge->SetActive(capsuleGrade_ == kGold);
}

void GachaCapsule::MoveToTarget(const GameObject& target, std::function<void(E_GearType)> onComplete) {
  onMoveComplete_ = std::move(onComplete);
  // The simulation must stop first, or gravity and contacts would pull against the tween.
  StopSimulated();
  Scale(Object(), kSizeOnArrival, kFlightTime);
  Move(Object(), target.Position(), kFlightTime).SetEase(Ease::InOutCubic).OnComplete([this] {
    Device::Current().GetHaptics().Play(Haptic::Selection);
    if (onMoveComplete_) onMoveComplete_(gearType_);
    Object().SetActive(false);
  });
}

}  // namespace scrapline
