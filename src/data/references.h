// The rows that name rows of other sheets, resolved once every table is loaded.
//
// A row that is not there is found only when the game reaches for it: a lobby without its Play button, a run that
// never leaves `Ready`, level-up cards with nothing on them. So a document with such a name is refused whole at
// start-up, as one with a malformed cell is. These rules are the loader's, the content check's and the fuzzer's:
//
//   AbilityCardData.skill_idx      a SkillData row; and a card of every rarity 1 to 5, for the draw
//   DestObjData.unit_idx           a UnitData row; and the gold and the silver bar
//   SkillData.gear_idx             a GearData row, or 0 for none; but a skill that adds a gear names one
//   SkillSelectData.skill_idx      a SkillData row; and an enabled rarity-2 card that adds a gear, for a first choice
//   StageData.obj_group_list       at least three groups, each with objects; each pair that a level uses holds an
//                                  object for the waves and a big one for the boss
//   StageData.reward_list          RewardData rows
//   StageData.stage, chapter       the stage and the chapter before it, which the player has passed through
//   StoreData.reward_list          RewardData rows
//   StoreData.price_idx(_crystal)  PriceData rows
#pragma once

namespace scrapline {

// Throws std::invalid_argument for the first name that resolves to nothing, naming its sheet, row (from 1) and
// column. Reads the published tables.
void ResolveReferences();

}  // namespace scrapline
