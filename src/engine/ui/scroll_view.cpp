/*
 * Scrolls by moving the content, and reads the offset back from where the content lies instead of
 * storing it. A drag sets the offset from the grip taken at its start and keeps a smoothed speed.
 * Outside a drag, LateUpdate lets Coast spend that speed and spring back any overshoot, and then
 * fits the thumb to the result.
 */
#include "engine/ui/scroll_view.h"

#include "engine/tasks/time.h"

namespace scrapline {
namespace {

// Rates of exponential decay, per second.
constexpr float kFriction = 3;
constexpr float kFrictionBeyondEnd = 40;
constexpr float kSpringBack = 14;
constexpr float kSpeedSmoothing = 20;

// Exponential decay only creeps toward zero, so speeds and overshoots below these are cut to zero.
constexpr float kRestingSpeed = 5;
constexpr float kRestingOvershoot = 0.5F;
// A stretch nears this limit however far the finger goes: an overshoot of 160 shows as 80, and one
// of 480 as 120.
constexpr float kMaxStretch = 160;
constexpr float kUnitsPerNotch = 90;

// Follows the finger at first, then gives less and less.
float Stretched(float overshoot) { return overshoot * kMaxStretch / (std::abs(overshoot) + kMaxStretch); }

}  // namespace

float ScrollView::Offset() const {
  const Rect view = Transform().LocalRect();
  const Rect inner = content->LocalRect();
  const Vec2 position = content->Object().LocalPosition();
  // Compares edges, so neither pivot matters. With the view's top at 100 and the content's pivot
  // on its own top edge, a position of 150 is an offset of 50.
  return direction == Axis::Vertical ? position.y + inner.max.y - view.max.y : view.min.x - position.x - inner.min.x;
}

float ScrollView::MaxOffset() const { return std::max(0.0F, Along(content->Size() - Transform().Size(), direction)); }

void ScrollView::ScrollTo(float offset) {
  speed_ = 0;
  SetOffset(offset - Overshoot(offset));
}

void ScrollView::SetOffset(float offset) {
  Vec2 position = content->AnchoredPosition();
  // Moves by the difference, which works for whatever anchors the content has.
  Along(position, direction) += (offset - Offset()) * Forward();
  content->SetAnchoredPosition(position);
}

float ScrollView::PointerOffset(const PointerEvent& event) const {
  return Along(Transform().WorldToLocal(event.position), direction) * Forward();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  dragging_ = true;
  grip_ = Offset() - PointerOffset(event);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging_) return;
  const float before = Offset();
  const float wanted = grip_ + PointerOffset(event);
  // The grip stays on the unstretched offset, so pulling back retraces the stretch. With a maximum
  // of 400, a wanted 560 shows as 400 + 80 = 480.
  SetOffset(wanted - Overshoot(wanted) + Stretched(Overshoot(wanted)));

  const float seconds = Time::RealDelta();
  // The old speed's weight depends on elapsed time, not on the number of frames: after 0.05 s
  // about 37% of it is left.
  if (seconds > 0) speed_ = Lerp((Offset() - before) / seconds, speed_, std::exp(-kSpeedSmoothing * seconds));
}

void ScrollView::OnWheel(float notches) { ScrollTo(Offset() - notches * kUnitsPerNotch); }

void ScrollView::OnDisable() {
  dragging_ = false;
  speed_ = 0;
}

void ScrollView::LateUpdate() {
  if (!content) return;
  if (!dragging_) Coast(Time::RealDelta());
  if (thumb) ShowThumb();
}

void ScrollView::Coast(float seconds) {
  const float offset = Offset() + speed_ * seconds;
  const float overshoot = Overshoot(offset);
  // An overshoot keeps this going even at zero speed, so the view also springs back when its
  // content has shrunk.
  if (speed_ == 0 && overshoot == 0) return;

  const float remaining = std::abs(overshoot) < kRestingOvershoot ? 0 : overshoot * std::exp(-kSpringBack * seconds);
  SetOffset(offset - overshoot + remaining);
  speed_ *= std::exp(-(overshoot == 0 ? kFriction : kFrictionBeyondEnd) * seconds);
  if (std::abs(speed_) < kRestingSpeed) speed_ = 0;
}

void ScrollView::ShowThumb() {
  thumb->Object().SetActive(MaxOffset() > 0);
  const float length = Along(content->Size(), direction);
  const float start = InverseLerp(0, length, Offset());
  const float end = InverseLerp(0, length, Offset() + Along(Transform().Size(), direction));
  Vec2 min = thumb->AnchorMin();
  Vec2 max = thumb->AnchorMax();
  // Vertical anchors count from the bottom but offsets from the top, hence the swap: a view of 200
  // at offset 200 in 800 spans 0.25 to 0.5, and anchors at 0.5 to 0.75.
  Along(min, direction) = direction == Axis::Vertical ? 1 - end : start;
  Along(max, direction) = direction == Axis::Vertical ? 1 - start : end;
  thumb->SetAnchors(min, max);
}

}  // namespace scrapline
