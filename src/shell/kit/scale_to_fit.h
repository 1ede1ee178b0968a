#pragma once

#include <algorithm>

#include "engine/ui/rect_transform.h"

namespace scrapline {

// Keeps its object at the largest scale at which it fits in its parent: for a picture that grows on a taller screen.
class ScaleToFit : public UiComponent {
 private:
  void OnEnable() override { Fit(); }
  void LateUpdate() override { Fit(); }

  void Fit() const {
    const Vec2 room = RectTransform::Of(*Object().Parent()).Size();
    const Vec2 size = Transform().Size();
    const float scale = std::min(room.x / size.x, room.y / size.y);
    if (scale > 0 && Object().LocalScale().x != scale) Object().SetLocalScale(scale);
  }
};

}  // namespace scrapline
