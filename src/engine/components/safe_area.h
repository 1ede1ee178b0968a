#pragma once

#include "engine/ui/rect_transform.h"

namespace scrapline {

// Anchors its object's rectangle within the part of the screen that is free of notches and rounded corners. On a
// screen that has none when it wakes, it leaves a top margin instead, once.
class SafeArea : public Component {
 public:
  bool ConformX = false;
  bool ConformY = false;
  // The edges that `ConformY` applies to; neither means both.
  bool ConformTop = true;
  bool ConformBottom = true;
  float MarginTopIfNoSafeArea = 28;  // canvas units

 private:
  void Awake() override;
  void Update() override;

  void Refresh();
  void ApplySafeArea(Rect area);

  Handle<RectTransform> Panel;
  Rect LastSafeArea;
  Vec2 LastScreenSize;  // a turn of the device shows in this too
  bool _hasSafeArea = false;
};

}  // namespace scrapline
