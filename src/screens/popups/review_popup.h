#pragma once

#include "shell/popups/root_popup.h"

namespace scrapline {

// Asks for a rating, through the store's own prompt or else on its page.
class ReviewPopup final : public RootPopup {
 public:
  void OnClickRate();

 private:
  void Start() override;
};

}  // namespace scrapline
