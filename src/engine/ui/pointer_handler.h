#pragma once

#include "engine/tasks/signal.h"
#include "engine/ui/rect_transform.h"

namespace scrapline {

// In world units; `RectTransform::WorldToLocal` gives canvas units.
struct PointerEvent {
  Vec2 position;
  Vec2 pressPosition;
};

// Takes the touches on its object's rectangle, with or without a graphic there, and on the graphics below it that have
// no nearer handler. The mouse acts as a finger: enter and exit happen only while it is held down.
class PointerHandler : public UiComponent {
 public:
  // A press goes to the nearest object that takes presses, a drag to the nearest that takes drags. When those differ,
  // the drag's start releases the press, without a click.
  virtual bool TakesPresses() const { return false; }
  virtual bool TakesDrags() const { return false; }

  virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  virtual void OnPointerExit(const PointerEvent& /*event*/) {}
  // Follows every press, wherever the pointer is by then, even when the object has become inactive.
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  // Follows the release when that is over the pressed object.
  virtual void OnPointerClick(const PointerEvent& /*event*/) {}

  // The pointer has come down, and may be about to drag.
  virtual void OnGrab(const PointerEvent& /*event*/) {}
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  // In every frame of the drag, moved or not.
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}
  // Goes to the nearest object that takes drags. Positive is away from the player.
  virtual void OnWheel(float /*notches*/) {}

  float touchPadding = 0;  // how far beyond its rectangle it can be touched
};

// Passes its object's pointer events on to listeners. It takes drags only while someone listens to `dragged`.
class PointerRelay : public PointerHandler {
 public:
  bool TakesPresses() const override { return true; }
  bool TakesDrags() const override { return dragged.HasListeners(); }

  void OnPointerEnter(const PointerEvent& /*event*/) override { pointerEnter.Emit(); }
  void OnPointerDown(const PointerEvent& /*event*/) override { pointerDown.Emit(); }
  void OnPointerExit(const PointerEvent& /*event*/) override { pointerExit.Emit(); }
  void OnPointerUp(const PointerEvent& /*event*/) override { pointerUp.Emit(); }
  void OnPointerClick(const PointerEvent& /*event*/) override { onClick.Emit(); }
  void OnBeginDrag(const PointerEvent& event) override { dragBegan.Emit(event); }
  void OnDrag(const PointerEvent& event) override { dragged.Emit(event); }
  void OnEndDrag(const PointerEvent& event) override { dragEnded.Emit(event); }

  Signal<> onClick;
  Signal<> pointerEnter, pointerDown, pointerExit, pointerUp;
  Signal<const PointerEvent&> dragBegan, dragged, dragEnded;
};

}  // namespace scrapline
