/*
 * Shows the update reward's amount, hides the close button when Firebase calls for a forced
 * update, and opens the update URL on a click.
 */
#include "screens/popups/update_popup.h"

#include "base/format.h"
#include "core/const.h"
#include "data/tables.h"
#include "online/cloud/firebase_manager.h"
#include "platform/device/device.h"

namespace scrapline {

void UpdatePopup::Start() {
  RootPopup::Start();
  closeBtn->SetActive(!FirebaseManager::Instance()->NeedForceUpdate());
  updateRewardAmountText->SetText(Format("+{0:##,##0}", RewardData::RewardDataMap[Const::UPDATE_REWARD_IDX].amount));
}

void UpdatePopup::OnClickUpdate() {
  // Without a URL, an empty string is passed on.
  Device::Current().GetLinks().Open(FirebaseManager::Instance()->GetUpdateUrl().value_or(""));
}

}  // namespace scrapline
