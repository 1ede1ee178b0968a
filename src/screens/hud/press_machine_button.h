#pragma once

#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace scrapline {

class Button;
class Slider;
class Text;

// Fires the press, and shows the presses left and the charge toward the next. With none left it offers the recharge.
class PressMachineButton : public Component {
 public:
  void UpdateUI();
  void UpdateChargeProgress();
  void OnClick();

  Handle<Button> btn;
  Handle<Text> leftPressCountText;
  Handle<Slider> chargeProgress;

 private:
  void Start() override;

  Task<> OfferRecharge();
  Task<> SetAddDelay();

  float previousProgressValue_ = 0;
};

}  // namespace scrapline
