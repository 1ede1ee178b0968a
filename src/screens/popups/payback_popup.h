#pragma once

#include "shell/popups/root_popup.h"

namespace scrapline {

class Text;

// The ad break: it stops time, counts down, shows an interstitial, and only then lets itself be closed. It never
// starts time again; the choice that follows it does.
class PaybackPopup : public RootPopup {
 public:
  static constexpr const char* kKey = "PopupPayback";

  void OnClickDone();

  Handle<Text> paybackAmount;  // the promise of the extra card, which turns to its being ready once the ad is over
  Handle<Text> waitDelay;
  Handle<GameObject> closeBtn;

 private:
  void Start() override;

  Task<> StartCountDown();
  Task<> ShowAds();

  bool isDone_ = false;
};

}  // namespace scrapline
