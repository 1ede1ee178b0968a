#pragma once

#include "gameplay/run/run_screens.h"
#include "shell/popups/root_popup.h"

namespace scrapline {

// The banner of a win or a loss. It closes by itself.
class InGameResultPopup : public RootPopup, public ResultBanner {
 public:
  void SetResult(bool isSuccess) override;

  Handle<GameObject> success;
  Handle<GameObject> failed;
};

}  // namespace scrapline
