/*
 * Turns pointer events into a button state and shows it. The pointer handlers only keep two flags
 * and pass events on to PointerRelay, while State works out the state afresh from those flags and
 * from whether the button is interactable. ShowState runs in each late update, so a change in a
 * canvas group above is noticed without any event.
 */
#include "engine/ui/button.h"

#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace scrapline {
namespace {

template <class T>
const T& ForState(ButtonState state, const T& normal, const T& pressed, const T& disabled) {
  return state == ButtonState::Pressed ? pressed : state == ButtonState::Disabled ? disabled : normal;
}

}  // namespace

bool Button::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(Object()); }

void Button::SetInteractable(bool interactable) {
  interactable_ = interactable;
  if (IsActiveAndEnabled()) ShowState();
}

ButtonState Button::State() const {
  if (!IsInteractable()) return ButtonState::Disabled;
  // A press that slides off the button shows as normal, and as pressed again if it slides back
  // while still held.
  return held_ && pointerInside_ ? ButtonState::Pressed : ButtonState::Normal;
}

void Button::OnPointerEnter(const PointerEvent& event) {
  pointerInside_ = true;
  PointerRelay::OnPointerEnter(event);
}

void Button::OnPointerDown(const PointerEvent& event) {
  held_ = IsInteractable();
  if (held_) PointerRelay::OnPointerDown(event);
}

void Button::OnPointerExit(const PointerEvent& event) {
  pointerInside_ = false;
  PointerRelay::OnPointerExit(event);
}

void Button::OnPointerUp(const PointerEvent& event) {
  // Relayed only if the press was, even when the button has been made non-interactable in between,
  // so that listeners get their pairs complete.
  if (std::exchange(held_, false)) PointerRelay::OnPointerUp(event);
}

void Button::OnPointerClick(const PointerEvent& event) {
  if (IsInteractable()) PointerRelay::OnPointerClick(event);
}

void Button::OnDisable() {
  // Must come before ShowState: with the pointer counted as outside, the state cannot be Pressed,
  // and the sunken content is lifted again.
  pointerInside_ = false;
  if (shownState_ == ButtonState::Pressed) ShowState();
}

void Button::ShowState() {
  const ButtonState state = State();
  // Done even when the state is unchanged, so that newly set colors and sprites show.
  if (Graphic* graphic = targetGraphic ? targetGraphic.Get() : Transform().Parts().graphic) ShowOn(*graphic, state);

  const ButtonState before = std::exchange(shownState_, state);
  if (before == state) return;
  if (sinkingContent && (before == ButtonState::Pressed || state == ButtonState::Pressed)) {
    // The shift is relative, so content that was moved meanwhile keeps its place: with the default
    // offset, y goes from 10 to 2 and back to 10.
    const Vec2 shift = state == ButtonState::Pressed ? sinkOffset : -sinkOffset;
    sinkingContent->SetAnchoredPosition(sinkingContent->AnchoredPosition() + shift);
  }
  if (Animator* animator = transition == ButtonTransition::Animation ? Object().GetComponent<Animator>() : nullptr) {
    animator->SetBool("Pressed", state == ButtonState::Pressed);
  }
  stateChanged.Emit(state);
}

void Button::ShowOn(Graphic& graphic, ButtonState state) {
  if (transition == ButtonTransition::ColorTint) {
    graphic.tint = ForState(state, normalColor, pressedColor, disabledColor);
  } else if (auto* image = transition == ButtonTransition::SpriteSwap ? dynamic_cast<Image*>(&graphic) : nullptr) {
    // Taken from the image before the first swap overwrites it, as it would otherwise be lost.
    if (!normalSprite) normalSprite = image->sprite;
    const SpriteRef& sprite = ForState(state, normalSprite, pressedSprite, disabledSprite);
    image->sprite = sprite ? sprite : normalSprite;
  }
}

}  // namespace scrapline
