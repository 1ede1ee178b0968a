#include "screens/hud/press_machine_button.h"

#include "base/format.h"
#include "core/const.h"
#include "core/game_root.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "gameplay/gears/press_machine.h"
#include "gameplay/run/game_manager.h"
#include "screens/popups/charge_press_popup.h"
#include "shell/popups/popup_manager.h"

namespace scrapline {
namespace {

constexpr Seconds kRefreshInterval = 1s;
constexpr Seconds kChargeBarTime = 300ms;
constexpr Seconds kSlowSpawnTime = 10s;

int PressesLeft() { return GameRoot::UDS().GetGearItemCount(E_GearType::PressMachine); }

}  // namespace

void PressMachineButton::Start() {
  UpdateUI();
  btn->onClick.Connect(this, [this] { OnClick(); });
  Every(this, kRefreshInterval, [this] { UpdateUI(); });
  GameRoot::UDS().OnPressChargePointChanged(this, [this](int /*points*/) { UpdateChargeProgress(); });
}

void PressMachineButton::UpdateUI() {
  // Out of the five that the charge and the recharge fill to; cards can give more, which reads as "8/5".
  leftPressCountText->SetText(Format("{0}/{1}", PressesLeft(), Const::PRESS_CHARGE_MAX_CNT));
  btn->SetInteractable(PressesLeft() > 0 || ChargePressPopup::RechargesLeftToday() > 0);
  UpdateChargeProgress();
}

void PressMachineButton::UpdateChargeProgress() {
  if (PressesLeft() >= Const::PRESS_CHARGE_MAX_CNT) {
    KillTweens(*chargeProgress);
    chargeProgress->SetValue(1);
    return;
  }

  const float target = static_cast<float>(GameRoot::UDS().GetPressChargePoint()) / Const::PRESS_CHARGE_MAX_POINT;
  KillTweens(*chargeProgress);
  if (target > previousProgressValue_) {
    TweenSlider(*chargeProgress, target, kChargeBarTime);
  } else {
    chargeProgress->SetValue(target);
  }
  previousProgressValue_ = target;
}

void PressMachineButton::OnClick() {
  if (!Run().IsPlaying()) return;
  if (PressesLeft() <= 0) {
    // The next choice may open under the offer, whose end would start time again behind the cards.
    if (!Run().GetUI().IsOpenDoor()) OfferRecharge();
    return;
  }

  const auto press = Run().GetFirstGear<PressMacine>(E_GearType::PressMachine);
  if (!press || press->GetState() != E_PressState::Stop) return;
  GameRoot::UDS().SubGearItemCount(E_GearType::PressMachine, 1);
  press->StartPress();
  UpdateUI();
  SetAddDelay();
}

Task<> PressMachineButton::OfferRecharge() {
  Time::SetScale(0);
  const auto popup = co_await PopupManager::Instance()->Add(ChargePressPopup::kKey, E_PopupType::Default);
  Time::SetScale(0);  // a tutorial that ended on the same tap has started it again
  popup->SetOnWillCloseListener([] { Time::SetScale(GameRoot::UDS().GetGameSpeed()); });
}

Task<> PressMachineButton::SetAddDelay() {
  Run().SetIsAddSpawnDelay(true);
  co_await Delay(kSlowSpawnTime);
  Run().SetIsAddSpawnDelay(false);
}

}  // namespace scrapline
