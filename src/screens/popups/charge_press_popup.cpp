/*
 * Tops up the player's presses in return for an ad. Start writes the recharges left on the button,
 * and a click passes the ad manager a callback that pays out only when the ad was rewarded.
 */
#include "screens/popups/charge_press_popup.h"

#include "base/format.h"
#include "core/const.h"
#include "core/game_root.h"
#include "gameplay/run/game_manager.h"
#include "online/ads/ad_manager.h"
#include "shell/widgets/price_button.h"

namespace scrapline {

int ChargePressPopup::RechargesLeftToday() {
  return Const::PRESS_ADS_MAX_CNT - GameRoot::UDS().GetAdRewardCount(E_AdReward::Charge_Press, E_ResetType::Daily);
}

void ChargePressPopup::Start() {
  RootPopup::Start();
  adBtn->SetPrice(Format("{0}/{1}", RechargesLeftToday(), Const::PRESS_ADS_MAX_CNT));
}

void ChargePressPopup::OnClickRecharge() {
  // The popup may be gone when the ad answers, so it is held by a handle and tested; the presses
  // are added either way, and the press button is refreshed only if a run exists.
  const auto recharge = [self = Handle(this)](bool rewarded) {
    if (!rewarded) return;
    GameRoot::UDS().AddGearItemCount(E_GearType::PressMachine, Const::PRESS_CHARGE_MAX_CNT);
    if (const auto run = GameManager::Instance()) run->GetUI().UpdatePressButton();
    if (self) self->OnClickClose();
  };
  AdManager::Instance()->ShowRewardAd(E_AdReward::Charge_Press, E_ResetType::Daily, recharge);
}

}  // namespace scrapline
