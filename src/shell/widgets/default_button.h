#pragma once

#include <string>

#include "engine/tasks/task.h"
#include "engine/ui/button.h"
#include "shell/action.h"

namespace scrapline {

// Stands beside a Button. It plays the tap sound and, for a moment after a click, locks the canvas against a second
// touch. In hold mode it instead turns a held press into ever faster clicks, on top of the one at the release.
class DefaultButton : public Component {
 public:
  // Ends a hold.
  void UnPressed();
  bool IsPressed() const { return isPressed_; }
  bool IsPressedActionEnabled() const { return pressedActionEnable; }
  Button& GetButton() const { return Object().RequireComponent<Button>(); }
  void SetOnUnpressed(Action callback) { onUnpressed_ = std::move(callback); }

  bool preventConsecutiveClick = true;
  bool pressedActionEnable = false;  // hold mode; read when it wakes
  std::string sfxKey = "sfx_tap";    // empty for silence

 private:
  void Awake() override;

  Task<> CheckConsecutiveClick();
  Task<> CheckPressedAction();
  Task<> CheckBtnPressed(int chainId);
  bool IsHeldBy(int chainId) const { return isPressed_ && chainId == currentClickChainId_; }
  void PlaySound() const;
  void ShowPressed(bool pressed) const;

  bool isPressed_ = false;
  int currentClickChainId_ = 0;  // counts presses, so that the repeats of an earlier one stop
  Action onUnpressed_;
};

}  // namespace scrapline
