/*
 * Puts together what the screens show of one card from the player's record, the skill table and
 * the balancing rules. A card without a record has no progress, yet it still gets its picture and
 * an effect text.
 */
#include "screens/lobby/ability/card_facts.h"

#include "base/format.h"
#include "core/game_root.h"
#include "core/rules/balancing.h"
#include "engine/localisation/localisation.h"
#include "shell/atlas/atlas_manager.h"

namespace scrapline {

std::string CardProgress::LevelText() const { return Format("Lv.{0}", level); }

std::optional<CardProgress> ProgressOf(const AbilityCardData& card) {
  const AbilityCardRecord* record = GameRoot::UDS().GetAbilityCard(card.index);
  if (!record) return std::nullopt;
  // The cost belongs to the step up from the current level, so it changes with each level gained.
  return CardProgress{record->Level, record->Count, Balancing::GetAbilityLevelUpCost(record->Level)};
}

SpriteRef CardSprite(E_AtlasType atlas, const AbilityCardData& card) {
  return AtlasManager::Instance()->GetSprite(atlas, Format("Card_{0}", card.skill_idx));
}

std::string EffectText(const AbilityCardData& card) {
  const SkillData& skill = SkillData::SkillDataMap[card.skill_idx];
  const AbilityCardRecord* record = GameRoot::UDS().GetAbilityCard(card.index);
  const float value = record ? GameRoot::UDS().GetAbilityCardValue(record) : skill.value;
  // Counts are cut to whole numbers, so 3.7 shows as 3. Other effects are shares, shown times a
  // hundred: 0.125 gives 12.5.
  const bool isCount =
      skill.skill_type == E_SkillType::Inc_Start_Coin || skill.skill_type == E_SkillType::Free_Reload_Count;
  return Format(Translate(Format("Desc/D_{0}", skill.skill_type)),
                isCount ? Format("{0:N0}", std::trunc(value)) : Format("{0:F1}", value * 100));
}

}  // namespace scrapline
