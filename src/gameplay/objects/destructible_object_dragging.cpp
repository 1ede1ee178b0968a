// Being pressed, held and dragged. Every object watches the pointer for itself. Its body stays dynamic throughout, and
// is put back under the pointer once a frame.
#include "base/log.h"
#include "engine/drawing/camera.h"
#include "engine/scene/input.h"
#include "engine/tween/moves.h"
#include "gameplay/objects/destructible_object.h"
#include "gameplay/run/game_manager.h"
#include "platform/device/device.h"

namespace scrapline {
namespace {

constexpr Seconds HOLD_DURATION = 100ms;
constexpr Seconds SCALE_ANIMATION_DURATION = 200ms;
constexpr float SCALE_MULTIPLIER = 1.1F;
constexpr Vec2 kDropVelocity{0, -2};

// How far the object's box may reach beyond the sides of the view, and beyond its top and the belt.
constexpr Vec2 kDragMargin{2.5F, 0.275F};

Vec2 PointerInWorld() { return Camera::ScreenToWorld(Input::PointerPosition()); }

// The lower limit wins when the two leave no room.
float ShiftIntoRange(float min, float max, float lowest, float highest) {
  return std::max(std::min(0.0F, highest - max), lowest - min);
}

}  // namespace

void DestructibleObject::InitializeDragAndDrop() {
  mainCamera_ = Camera::Main();
  originalScale_ = Object().LocalScale();
  if (!HasColliders()) LogWarning("{}: 드래그를 위한 콜라이더가 없습니다.", Object().Name());
}

void DestructibleObject::ResetDragging() {
  if (isDragging_) StopDragging({});
  isPointerDown_ = false;
  hold_.Cancel();
  scaleTween_.Kill();
  Object().SetLocalScale(originalScale_);
}

void DestructibleObject::Update() {
  if (!mainCamera_ || !Run().IsPlaying()) return;
  if (Input::PointerPressed() && !Input::IsCaptured()) OnPointerPressed();
  if (Input::PointerReleased()) OnPointerReleased();
  if (Time::Scale() <= 0) CancelDragging();
  if (isDragging_) FollowPointer();
}

void DestructibleObject::OnPointerPressed() {
  const Vec2 point = PointerInWorld();
  // Spares a query for each object that is nowhere near.
  if (!sr_->Bounds().Contains(point)) return;
  const Handle<Collider> pressed = Physics::OverlapPoint(point);
  if (!pressed || !IsMyCollider(*pressed)) return;

  isPointerDown_ = true;
  dragOffset_ = Object().Position() - point;
  hold_.Cancel();
  hold_ = StartHoldAnimation();
}

void DestructibleObject::OnPointerReleased() {
  if (!std::exchange(isPointerDown_, false)) return;
  if (isDragging_) {
    StopDragging(kDropVelocity);
  } else {
    ScaleTo(1);
  }
}

Task<> DestructibleObject::StartHoldAnimation() {
  ScaleTo(SCALE_MULTIPLIER);
  co_await Delay(HOLD_DURATION);
  // Out of the simulation, it has been taken by a claw or the saucer meanwhile.
  if (!isPointerDown_ || isDragging_ || !rb_->IsSimulated()) co_return;
  Run().SetIsDragOnce(true);
  StartDragging();
  ScaleTo(1);
}

void DestructibleObject::StartDragging() {
  isDragging_ = true;
  originalBodyType_ = rb_->type;
  originalGravityUseGravity_ = rb_->gravityScale > 0;
  originalFreezeRotation_ = rb_->constraints.freezeRotation;
  Device::Current().GetHaptics().Play(Haptic::Success);
}

void DestructibleObject::StopDragging(Vec2 velocity) {
  isDragging_ = false;
  rb_->type = originalBodyType_;
  rb_->constraints.freezeRotation = originalFreezeRotation_;
  if (originalGravityUseGravity_) rb_->gravityScale = 1;
  rb_->velocity = velocity;
  rb_->angularVelocity = 0;
}

void DestructibleObject::CancelDragging() {
  if (!isDragging_) return;
  isPointerDown_ = false;
  StopDragging({});
  ScaleTo(1);
}

void DestructibleObject::FollowPointer() {
  Object().SetPosition(ClampPositionToBounds(PointerInWorld() + dragOffset_));
  // Gravity would otherwise build up while it is held, until each step rammed it into whatever lies below.
  rb_->velocity = {};
  rb_->angularVelocity = 0;
}

Vec2 DestructibleObject::ClampPositionToBounds(Vec2 target) const {
  const Rect box = GetCombinedBounds(target);
  if (box.Size().x <= 0 || box.Size().y <= 0) return target;
  const Rect view = mainCamera_->View();
  const Rect allowed{Vec2{view.min.x, Run().GetConveyorY()} - kDragMargin, view.max + kDragMargin};
  return target + Vec2{ShiftIntoRange(box.min.x, box.max.x, allowed.min.x, allowed.max.x),
                       ShiftIntoRange(box.min.y, box.max.y, allowed.min.y, allowed.max.y)};
}

// The box around it if it stood at the target.
Rect DestructibleObject::GetCombinedBounds(Vec2 target) const {
  thread_local Polygon corners;  // kept: a dragged object asks in every frame
  corners.clear();
  ForEachCollider([](const Collider& collider) {
    if (!collider.Enabled()) return;
    const Rect box = collider.Bounds();
    corners.insert(corners.end(), {box.min, box.max});
  });
  const Rect box = corners.empty() ? sr_->Bounds() : BoundsOf(corners);
  const Vec2 shift = target - Object().Position();
  return {box.min + shift, box.max + shift};
}

void DestructibleObject::ScaleTo(float factor) {
  scaleTween_.Kill();
  scaleTween_ = Scale(Object(), originalScale_ * factor, SCALE_ANIMATION_DURATION).SetEase(Ease::OutQuad);
}

}  // namespace scrapline
