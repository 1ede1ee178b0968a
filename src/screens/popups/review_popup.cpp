#include "screens/popups/review_popup.h"

#include "adapters/service_host.h"
#include "platform/device/device.h"
#include "shell/popups/popup_manager.h"
#include "shell/sound/sound_manager.h"

namespace scrapline {

void ReviewPopup::Start() {
  RootPopup::Start();
  SetOnWillCloseListener([] { Device::Current().GetPreferences().SetInt("rate", 1); });
  SoundManager::Instance()->PlaySfx("sfx_review_popup_show");
}

void ReviewPopup::OnClickRate() {
  // The answer must take the indicator away even when the back key has closed the popup meanwhile.
  const auto onAnswer = [self = Handle(this)](const std::optional<StoreReview::Flow>& flow) {
    PopupManager::Instance()->HideLoading();
    if (flow) {
      GetServices().review->Launch(*flow);
    } else {
      Device::Current().GetLinks().Open("market://details?id=" + Device::Current().Info().appId);
    }
    if (self) self->OnClickClose();
  };
  PopupManager::Instance()->ShowLoading();
  GetServices().review->RequestFlow(OnMainThread({}, onAnswer));
}

}  // namespace scrapline
