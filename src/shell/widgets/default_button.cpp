/*
 * Adds sound and click handling to a Button, in one of two modes that Awake picks. Normally each
 * click locks the canvas briefly; in hold mode a press starts a chain that emits clicks until the
 * pointer is released or leaves.
 */
#include "shell/widgets/default_button.h"

#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/tasks/guard.h"
#include "engine/tasks/waits.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "shell/sound/sound_manager.h"

namespace scrapline {
namespace {

constexpr float kTapVolume = 0.85F;
constexpr Seconds kClickLock = 100ms;
// A press released sooner gives no repeated clicks.
constexpr Seconds kFirstRepeat = 250ms;

// The pause after a repeated click, counted from 0: 120, 120, 115, 110 ms and on down to 70.
Seconds RepeatInterval(int click) { return 120ms - 5ms * std::clamp(click - 1, 0, 10); }

}  // namespace

void DefaultButton::Awake() {
  Button& button = GetButton();
  if (!pressedActionEnable) {
    button.onClick.Connect(this, [this] {
      CheckConsecutiveClick();
      PlaySound();
    });
    return;
  }
  if (button.onClick.HasListeners()) LogInfo("Button has persistent event: {}.{}", Object().Name(), "onClick");
  button.pointerDown.Connect(this, [this] {
    CheckPressedAction();
    PlaySound();
  });
  button.pointerUp.Connect(this, [this] { UnPressed(); });
  button.pointerExit.Connect(this, [this] { UnPressed(); });
}

void DefaultButton::UnPressed() {
  isPressed_ = false;
  ShowPressed(false);
  Invoke(onUnpressed_);
}

Task<> DefaultButton::CheckConsecutiveClick() {
  const Handle<Canvas> canvas = Object().GetComponentInParent<Canvas>();
  if (!preventConsecutiveClick || !canvas) co_return;
  canvas->raycasterEnabled = false;
  // Unlocks however the coroutine ends. The canvas is checked again because it may be gone after
  // the wait.
  const Finally unlock([canvas] {
    if (canvas) canvas->raycasterEnabled = true;
  });
  co_await DelayReal(kClickLock);
}

Task<> DefaultButton::CheckPressedAction() {
  if (std::exchange(isPressed_, true)) co_return;
  // If the player presses, releases and presses again within the first 250 ms, the first chain
  // holds 1 while the current id is 2, so it stops at its first check and only the second one
  // clicks.
  const int chainId = ++currentClickChainId_;
  co_await Delay(kFirstRepeat);
  co_await CheckBtnPressed(chainId);
}

Task<> DefaultButton::CheckBtnPressed(int chainId) {
  // Held down, the button clicks at about 250, 370, 490 and 605 ms. The check comes before each
  // click, so none follows a release.
  for (int click = 0; IsHeldBy(chainId); ++click) {
    ShowPressed(true);
    GetButton().onClick.Emit();
    co_await Delay(RepeatInterval(click));
  }
}

void DefaultButton::PlaySound() const { SoundManager::Instance()->PlaySfx(sfxKey, kTapVolume); }

void DefaultButton::ShowPressed(bool pressed) const {
  // An active animator takes precedence; the tint is changed by hand only without one.
  if (auto* animator = Object().GetComponent<Animator>(); animator && animator->IsActiveAndEnabled()) {
    animator->SetBool("Pressed", pressed);
  } else if (const Button& button = GetButton();
             button.transition == ButtonTransition::ColorTint && button.targetGraphic) {
    button.targetGraphic->color = pressed ? button.pressedColor : button.normalColor;
  }
}

}  // namespace scrapline
