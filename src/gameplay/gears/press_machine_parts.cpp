/*
 * Slides one plate along its local x, with Outward mirroring the distances so that the same code
 * serves both sides. Start records the resting place once, and RestorePress brings the plate back
 * there after the slam.
 */
#include "gameplay/gears/press_machine_parts.h"

#include "base/work_profile.h"
#include "engine/drawing/camera.h"
#include "engine/tween/moves.h"

namespace scrapline {
namespace {

const WorkKind kPressWork("press");

constexpr float kRestInset = 0.35F;  // from the edge of the screen
constexpr float kClosedX = 0.15F;    // from the middle
constexpr float kRunUp = 1.5F;

constexpr Speed kWorkingSpeed{4};
constexpr Speed kRestoreSpeed{1.5F};
constexpr Speed kCreepSpeed{0.1F};

}  // namespace

void PressMachineParts::Awake() {
  rb_ = Object().RequireComponent<RigidBody>();
  rb_->SetSimulated(false);
}

void PressMachineParts::Start() {
  const Camera* const camera = Camera::Main();
  if (!camera) return;
  const Rect view = camera->View();
  // In a view 10 wide and centred on 0, the plates rest at -4.65 and 4.65.
  Object().SetPosition({view.Center().x + Outward() * (view.Size().x / 2 - kRestInset), Object().Position().y});
  originalPosition_ = Object().LocalPosition();
}

Tween PressMachineParts::SlideTo(float localX, Pace pace, Ease ease) {
  StopPress();
  return LocalMoveX(Object(), localX, pace).SetEase(ease).SetTiming(Timing::Physics);
}

void PressMachineParts::StopPress() { KillTweens(Object()); }

void PressMachineParts::StartPress() {
  rb_->SetSimulated(true);
  SlideTo(Outward() * kClosedX, kWorkingSpeed);
}

// Outward folds both sides onto one: -0.15 on the left gives 0.15. A plate past the middle gives a
// negative value and is closed too.
bool PressMachineParts::IsClosed() const { return Object().LocalPosition().x * Outward() <= kClosedX; }

void PressMachineParts::MoveIncremental(float distance) { SlideTo(Object().LocalPosition().x + distance, 100ms); }

// The farther out it stands, the farther it draws back.
Task<> PressMachineParts::Back() {
  // With local and world x both at -0.5, the left plate goes to -2.5.
  co_await SlideTo(Object().LocalPosition().x + Object().Position().x + Outward() * kRunUp, kWorkingSpeed);
  co_await Delay(750ms);
}

Task<> PressMachineParts::Bump() {
  {
    const WorkSpan span(kPressWork);
    rb_->SetSimulated(false);
  }
  co_await SlideTo(0, 250ms, Ease::OutBack);
}

Task<> PressMachineParts::RestorePress() {
  // This move does not go through SlideTo, so it must end the running one itself.
  StopPress();
  co_await LocalMove(Object(), originalPosition_, kRestoreSpeed).SetEase(Ease::Linear).SetTiming(Timing::Physics);
}

Task<> PressMachineParts::Wait() {
  SlideTo(Outward() * kClosedX, kCreepSpeed);
  // The creep is not awaited; if it is still under way after the pause, Back replaces it.
  co_await Delay(1500ms);
  co_await Back();
}

}  // namespace scrapline
