/*
 * Keeps a gear's tile in step with chips that are paid but still flying. The shown level and bar
 * come from the record less the chips on the way, so lowering that number lets the tile catch up.
 * A tap opens the gear's popup.
 */
#include "screens/lobby/upgrade/item_my_chip.h"

#include "base/log.h"
#include "core/rules/conditions.h"
#include "engine/tween/moves.h"
#include "screens/lobby/upgrade/gear_view_popup.h"
#include "shell/popups/popup_manager.h"

namespace scrapline {
namespace {

constexpr float kFlinchScale = 1.25F;
constexpr Seconds kFlinchTime = 180ms;

}  // namespace

void Item_MyChip::SetGearType(E_GearType type) {
  gearType_ = type;
  const bool unlocked = Conditions::IsGearUnlock(type);
  lockIcon->SetActive(!unlocked);
  levelText->Object().SetActive(unlocked);
  expBar->Object().SetActive(unlocked);
  UpdateUI();
}

void Item_MyChip::SetChipsOnTheWay(int chips) {
  chipsOnTheWay_ = chips;
  UpdateUI();
}

void Item_MyChip::UpdateUI() const {
  // With 1 chip at level 2, 3 on the way and a cost of 10 at level 1, this gives level 1 with 8
  // chips.
  const GearProgress progress(gearType_, chipsOnTheWay_);
  expBar->SetValue(progress.Share());
  levelText->SetText(progress.LevelText());
}

void Item_MyChip::ShowLevelUp() const {
  // The effect plays as it is shown, so it is hidden first to restart one still running.
  levelUpEffect->SetActive(false);
  levelUpEffect->SetActive(true);
}

void Item_MyChip::ShowChipArrival() const {
  // Ends the flinch of the chip before, which would fight over the scale.
  KillTweens(*picture);
  picture->SetLocalScale(kFlinchScale);
  Scale(*picture, 1.0F, kFlinchTime);
}

Task<> Item_MyChip::OnClick() {
  try {
    const auto popup = co_await PopupManager::Instance()->Add<GearViewPopup>(GearViewPopup::kKey, E_PopupType::Default);
    popup->SetData(gearType_);
  } catch (const std::exception& error) {
    LogInfo("The gear view did not open: {}", error.what());
  }
}

}  // namespace scrapline
