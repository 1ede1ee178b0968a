/*
 * Shows one gear's level, chips and bonus in the popup. SetData picks the gear and must come
 * before the content means anything; UpdateUI then reads the player's record afresh, also after a
 * change of language.
 */
#include "screens/lobby/upgrade/gear_view_popup.h"

#include "engine/localisation/localisation.h"
#include "screens/lobby/upgrade/gear_progress.h"
#include "screens/lobby/upgrade/gear_sprites.h"

namespace scrapline {

void GearViewPopup::SetData(E_GearType type) {
  gearType_ = type;
  // Without this, a second SetData would leave the earlier subscription in place.
  onLanguageChanged_.Disconnect();
  onLanguageChanged_ = Localisation::Get().languageChanged.Connect(this, [this] { UpdateUI(); });
  UpdateUI();
}

void GearViewPopup::UpdateUI() const {
  const GearProgress progress(gearType_);
  iconImage->sprite = SpriteOfGear(gearSprites, gearType_);
  nameText->SetText(Translate(Format("Desc/N_{0}", EnumName(gearType_))));
  amountProgress->Object().SetActive(true);
  amountProgress->SetValue(progress.Share());
  levelText->SetText(progress.LevelText());
  amountProgressText->SetText(Format("{0}/{1}", progress.chips, progress.cost));
  SetSkillDesc();
}

void GearViewPopup::SetSkillDesc() const {
  // The stored value is a fraction: 0.125 is shown as 12.5.
  const std::string percent = Format("{0:F1}", GameRoot::UDS().GetGearValue(gearType_) * 100);
  descText->SetText(Format(Translate(Format("Desc/D_{0}", EnumName(gearType_))), percent));
}

}  // namespace scrapline
