#pragma once

#include "engine/drawing/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handler.h"

namespace scrapline {

enum class ButtonState { Normal, Pressed, Disabled };
// `Animation` sets the parameter "Pressed" of the animator on the button's object.
enum class ButtonTransition { None, ColorTint, SpriteSwap, Animation };

// Listen with `button.onClick.Connect(owner, action)`. A button that is not interactable still stops touches, but
// raises neither `pointerDown` nor `onClick`.
class Button : public PointerRelay {
 public:
  // Its own flag, and those of the canvas groups above it.
  bool IsInteractable() const;
  void SetInteractable(bool interactable);

  ButtonState State() const;

  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

  ButtonTransition transition = ButtonTransition::ColorTint;
  Handle<Graphic> targetGraphic;  // unset: the graphic on its own object
  Color normalColor;
  Color pressedColor{0.8F, 0.8F, 0.8F};
  Color disabledColor{0.6F, 0.6F, 0.6F};
  // For the sprite swap; a state without one shows the normal sprite. They may be changed at any time.
  SpriteRef normalSprite;
  SpriteRef pressedSprite;
  SpriteRef disabledSprite;
  // What sinks with the face while it is pressed, such as the caption.
  Handle<GameObject> sinkingContent;
  Vec2 sinkOffset{0, -8};

  Signal<ButtonState> stateChanged;

 protected:
  void OnDisable() override;
  void LateUpdate() override { ShowState(); }

 private:
  void ShowState();
  void ShowOn(Graphic& graphic, ButtonState state);

  bool interactable_ = true;
  bool held_ = false;
  bool pointerInside_ = false;
  ButtonState shownState_ = ButtonState::Normal;
};

}  // namespace scrapline
