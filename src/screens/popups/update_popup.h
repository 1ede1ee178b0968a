#pragma once

#include "engine/ui/text.h"
#include "shell/popups/root_popup.h"

namespace scrapline {

// Says that the store has a newer version. When the update is forced, nothing closes it.
class UpdatePopup final : public RootPopup {
 public:
  // Opens the store page; the popup stays.
  static void OnClickUpdate();

  Handle<GameObject> closeBtn;
  Handle<Text> updateRewardAmountText;

 private:
  void Start() override;
};

}  // namespace scrapline
