#pragma once

#include "engine/ui/pointer_handler.h"

namespace scrapline {

// Moves `content`, a child of its object, by drags and the wheel, on real time. It coasts after a flick and springs
// back from beyond its ends. Content shorter than the view lies at the top, or on the left.
class ScrollView : public PointerHandler {
 public:
  // How far it has been scrolled from the start, and the furthest that it rests at; canvas units.
  float Offset() const;
  float MaxOffset() const;
  void ScrollTo(float offset);

  bool TakesDrags() const override { return static_cast<bool>(content); }
  void OnGrab(const PointerEvent& /*event*/) override { speed_ = 0; }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& /*event*/) override { dragging_ = false; }
  void OnWheel(float notches) override;

  Axis direction = Axis::Vertical;
  Handle<RectTransform> content;
  // Optional: anchored to the stretch of its parent that is in view, and hidden while all is.
  Handle<RectTransform> thumb;

 protected:
  void OnDisable() override;
  void LateUpdate() override;

 private:
  // An offset grows as the content moves up, or left.
  float Forward() const { return direction == Axis::Vertical ? 1 : -1; }
  float PointerOffset(const PointerEvent& event) const;
  float Overshoot(float offset) const { return offset - std::clamp(offset, 0.0F, MaxOffset()); }
  void SetOffset(float offset);
  void Coast(float seconds);
  void ShowThumb();

  bool dragging_ = false;
  float grip_ = 0;   // the offset less the pointer's, through a drag
  float speed_ = 0;  // canvas units a second
};

}  // namespace scrapline
