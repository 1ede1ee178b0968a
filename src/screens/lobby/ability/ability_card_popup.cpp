/*
 * Shows one ability card: SetData keeps the card, and UpdateUI fills the widgets from it and from
 * the player's progress.
 */
#include "screens/lobby/ability/ability_card_popup.h"

#include "base/format.h"
#include "engine/localisation/localisation.h"
#include "screens/lobby/ability/card_facts.h"

namespace scrapline {

void AbilityCardPopup::SetData(const AbilityCardData& data) {
  cardData_ = &data;
  UpdateUI();
}

void AbilityCardPopup::UpdateUI() const {
  if (!cardData_) return;
  iconImage->sprite = CardSprite(E_AtlasType::Item, *cardData_);
  nameText->SetText(Translate(Format("Desc/N_{0}", cardData_->skill_idx)));
  skillImage->sprite = CardSprite(E_AtlasType::Skill, *cardData_);
  // Without progress the picture turns into a black shape with "0/1" beneath, while the bar and
  // the level text keep what they had.
  if (const std::optional<CardProgress> progress = ProgressOf(*cardData_)) {
    iconImage->color = kWhite;
    amountProgress->SetValue(progress->Share());
    levelText->SetText(progress->LevelText());
    amountProgressText->SetText(Format("{0}/{1}", progress->copies, progress->cost));
  } else {
    iconImage->color = kBlack;
    amountProgressText->SetText("0/1");
  }
  // Rarity 1 is entry 0 and rarity 5 is entry 4; at() throws for others.
  gradeIconList.at(static_cast<std::size_t>(cardData_->rarity - 1))->SetActive(true);
  SetSkillDesc();
}

void AbilityCardPopup::SetSkillDesc() const {
  if (cardData_) descText->SetText(EffectText(*cardData_));
}

}  // namespace scrapline
