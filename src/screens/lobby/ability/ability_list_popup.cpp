/*
 * Lists the effects of the owned cards: Start sorts the player's records by skill type and builds
 * one row for each card found in the tables.
 */
#include "screens/lobby/ability/ability_list_popup.h"

#include "core/game_root.h"
#include "screens/lobby/ability/card_facts.h"

namespace scrapline {
namespace {

// A save may name a card that the tables lack. It stays in the record, and gets no row.
bool IsKnown(const AbilityCardRecord& record) { return AbilityCardData::AbilityCardDataMap.contains(record.Index); }

// An unknown card sorts as None, so the sort never looks up a card that the tables lack.
E_SkillType SkillOf(const AbilityCardRecord& record) {
  if (!IsKnown(record)) return E_SkillType::None;
  return SkillData::SkillDataMap[AbilityCardData::AbilityCardDataMap[record.Index].skill_idx].skill_type;
}

}  // namespace

void Item_AbilityList::SetData(const AbilityCardRecord& record) const {
  const AbilityCardData& card = AbilityCardData::AbilityCardDataMap[record.Index];
  skillImage->sprite = CardSprite(E_AtlasType::Skill, card);
  descText->SetText(EffectText(card));
}

void AbilityListPopup::Start() {
  RootPopup::Start();
  std::vector<AbilityCardRecord>& owned = GameRoot::UDS().GetUD().AbilityCardList;
  // The sort works on the saved list itself through a reference. Being stable, it keeps cards of
  // the same skill type in their earlier order.
  std::ranges::stable_sort(owned, {}, SkillOf);
  for (const AbilityCardRecord& record : owned) {
    if (!IsKnown(record)) continue;
    GameObject::Build("Row", &*listContainer, listPrefab).RequireComponent<Item_AbilityList>().SetData(record);
  }
}

}  // namespace scrapline
