/*
 * Keeps one clamped value and shows it through the fill and the handle. Presses and drags turn the
 * pointer's place on the track into a value and go through SetValue, as callers do.
 */
#include "engine/ui/slider.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace scrapline {

void Slider::SetValue(float value) {
  // A share of nothing (0 / 0) shows as empty.
  const float clamped = std::isnan(value) ? minValue : std::clamp(value, minValue, std::max(minValue, maxValue));
  // The display is refreshed even without a change, since the range may have moved; listeners are
  // told after it.
  const bool changed = std::exchange(value_, clamped) != clamped;
  ShowValue();
  if (changed) onValueChanged.Emit(value_);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!draggable || !CanvasGroup::AllowsInteraction(Object())) return;
  // The handle is anchored within its parent, so the pointer is measured there too. On a track
  // from -50 to 50 with values 0 to 10, a pointer at 25 gives 7.5.
  const RectTransform& track = handleRect ? RectTransform::Of(*handleRect->Object().Parent()) : Transform();
  const Rect area = track.LocalRect();
  const float at = Along(track.WorldToLocal(event.position), direction);
  SetValue(Lerp(minValue, maxValue, InverseLerp(Along(area.min, direction), Along(area.max, direction), at)));
}

void Slider::ShowValue() {
  const auto atValue = [this](Vec2 anchor) {
    Along(anchor, direction) = NormalizedValue();
    return anchor;
  };
  if (fillRect) {
    auto* image = fillRect->Object().GetComponent<Image>();
    if (image && image->fillMethod != FillMethod::None) {
      image->fillAmount = NormalizedValue();
    } else {
      fillRect->SetAnchors({0, 0}, atValue({1, 1}));
    }
  }
  if (handleRect) handleRect->SetAnchors(atValue(handleRect->AnchorMin()), atValue(handleRect->AnchorMax()));
}

}  // namespace scrapline
