/*
 * Paints a card's face from two table rows and turns the card between face up and face down.
 * SetData keeps pointers to both rows, not copies, so the rows must outlive the card's use of
 * them, and then repaints. The turn state is independent of the data, and the button changes with
 * a flip only when the caller asks for it.
 */
#include "screens/hud/item_skill_card.h"

#include "base/format.h"
#include "core/component_extensions.h"
#include "core/game_root.h"
#include "core/rules/balancing.h"
#include "engine/animation/animator.h"
#include "engine/localisation/localisation.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "shell/widgets/icon_skill.h"

namespace scrapline {
namespace {

constexpr int kAdPrice = -1;

std::string Describe(const SkillData& skill) {
  // One skill type shows its value as a plain number; the others hold a fraction shown times 100,
  // so 0.15 reads as "15".
  const bool isCount = skill.skill_type == E_SkillType::UFO_Power_Up;
  const std::string value = isCount ? Format("{0:N0}", skill.value) : Format("{0:F0}", skill.value * 100);
  return Format(Translate(Format("Desc/D_{0}", skill.skill_type)), value);
}

}  // namespace

void StarGrade::SetGrade(int grade) const {
  // Grade 2 lights the stars at 0 and 1 and puts out the rest.
  for (int lit = 0; const auto& star : stars) star->SetActive(lit++ < grade);
}

void Item_SkillCard::SetData(const SkillSelectData& data, Callback cb) {
  skillData_ = &ComponentExtensions::GetSkillData(data);
  skillSelectData_ = &data;
  onClick_ = std::move(cb);
  UpdateUI();
}

bool Item_SkillCard::IsAddSkill(const SkillSelectData& data) {
  const E_SkillType type = ComponentExtensions::GetSkillData(data).skill_type;
  // The test reads the enumerator's name, so renaming one can change the result. PressMachine_Add
  // has the suffix too and is excluded by hand.
  return type != E_SkillType::PressMachine_Add && EnumName(type).ends_with("_Add");
}

void Item_SkillCard::UpdateUI() const {
  // SetData sets both row pointers together, so this one check covers skillData_ as well.
  if (!skillSelectData_) return;
  for (const auto& background : gradeBgList) background->SetActive(false);
  starGrade->SetGrade(skillSelectData_->rarity);
  // Rarity must run from 1 to the size of the list: 3 shows the background at 2, while 0 makes
  // at() throw.
  gradeBgList.at(static_cast<std::size_t>(skillSelectData_->rarity - 1))->SetActive(true);

  skillDescText->SetText(Describe(*skillData_));
  skillIcon->SetSkill(skillData_->skill_type);

  const bool addsGear = IsAddSkill(*skillSelectData_);
  gearLevelText->Object().SetActive(addsGear);
  if (addsGear) {
    const E_GearType gear = GearData::GearDataMap[skillData_->gear_idx].type;
    // Shows one more than the stored level, so a stored 0 reads as 1.
    gearLevelText->SetText(Format("Lv.<size=32>{0}</size>", GameRoot::UDS().GetGearLevel(gear) + 1));
  }
  UpdatePrice();
}

void Item_SkillCard::UpdatePrice() const {
  if (!skillSelectData_) return;
  const bool costsAd = skillSelectData_->price == kAdPrice;
  adsIcon->SetActive(costsAd);
  coinIcon->SetActive(!costsAd);
  if (costsAd) {
    skillPriceText->SetText("AD");
    WhitenFace();
  } else if (Balancing::GetSkillPrice(*skillSelectData_) == 0) {
    skillPriceText->SetText("FREE");
  }
}

void Item_SkillCard::SetJustView() const {
  WhitenFace();
  DisableButton();
}

void Item_SkillCard::WhitenFace() const {
  skillPriceText->color = kWhite;
  for (const auto& background : gradeBgList) background->RequireComponent<Image>().color = kWhite;
}

void Item_SkillCard::EnableButton() const { button->SetInteractable(true); }

void Item_SkillCard::DisableButton() const { button->SetInteractable(false); }

void Item_SkillCard::FlipFront(bool withBtnEnable) {
  if (std::exchange(isEnable_, true)) return;
  animator->Play("Show");
  if (withBtnEnable) EnableButton();
}

void Item_SkillCard::FlipBack(bool withBtnDisable) {
  if (!std::exchange(isEnable_, false)) return;
  animator->Play("Hide");
  if (withBtnDisable) DisableButton();
}

void Item_SkillCard::OnClick() {
  // Lit before the callback, so a callback that hides the effect has the last word.
  selectEffect->SetActive(true);
  if (onClick_) onClick_(*this);
}

}  // namespace scrapline
