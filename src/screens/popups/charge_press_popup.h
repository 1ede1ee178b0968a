#pragma once

#include "shell/popups/root_popup.h"

namespace scrapline {

class PriceButton;

// Offers a full load of presses for an ad, once a day.
class ChargePressPopup : public RootPopup {
 public:
  static constexpr const char* kKey = "PopupSelect_Press";

  static int RechargesLeftToday();

  void OnClickRecharge();

  Handle<PriceButton> adBtn;

 private:
  void Start() override;
};

}  // namespace scrapline
