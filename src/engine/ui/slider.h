#pragma once

#include "engine/ui/pointer_handler.h"

namespace scrapline {

// A gauge, or with `draggable` a control. It stretches `fillRect` over that share of its parent, or sets the fill
// amount of an image there that has a fill method, and anchors `handleRect` at that share of its parent.
class Slider : public PointerHandler {
 public:
  float Value() const { return value_; }
  // Clamped to the range. A change is passed on to `onValueChanged`.
  void SetValue(float value);
  float NormalizedValue() const { return InverseLerp(minValue, maxValue, value_); }

  bool TakesPresses() const override { return draggable; }
  bool TakesDrags() const override { return draggable; }
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;

  float minValue = 0;
  float maxValue = 1;
  Axis direction = Axis::Horizontal;  // to the right, or upward
  bool draggable = false;
  Handle<RectTransform> fillRect;
  Handle<RectTransform> handleRect;
  Signal<float> onValueChanged;

 protected:
  void Start() override { ShowValue(); }

 private:
  void ShowValue();

  float value_ = 0;
};

}  // namespace scrapline
