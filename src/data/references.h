// The rows that name rows of other sheets, pictures or texts, and the values that a column cannot hold, checked once
// every table is loaded.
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
//   StageData.stage, chapter       the stage and the chapter before it, which the player has passed through; and
//                                  stage 0 of chapter 0 of the Stage mode, where a new player begins
//   StoreData.reward_list          RewardData rows
//   StoreData.price_idx            a PriceData row
//
// The values that cannot be: the screens pick a frame by a rarity, a reward below 1 or a price below 0 would give
// nothing or take from the player, and a stage without levels, waves or weight, or an object without health, has
// nothing to play:
//
//   AbilityCardData.rarity         1 to 5
//   SkillSelectData.rarity         1 to 3
//   PriceData.price                at least 0
//   RewardData.amount              at least 1
//   StageData.max_level, max_wave  at least 1
//   StageData.weight               above 0
//   StoreData.purchase_limit       at least 0, for no limit
//   UnitData.hp                    above 0
//
// The names that rows give into the art and the text, resolved apart since the fuzzer has neither:
//
//   DestObjData.atlas_key          an atlas
//   DestObjData.sprite_key         a picture in that atlas
//   DestObjData.debris_key         empty, or a picture in the common object atlas
//   DestObjData.group              when there is no debris_key, the group's dust pictures in the object's atlas
//   AbilityCardData.skill_idx      the card's pictures in the item and the skill atlases, and its name
//   AbilityCardData, SkillSelectData: the description of the skill's type, and for a level-up card its icon
//   StageData.stage, chapter       for a row of the Stage mode, the name of the robot's part that it builds
//   RewardData.type                for a row that a stage gives, the item's picture in the item atlas, and the name
//                                  and the description that a tap on it opens
#pragma once

namespace scrapline {

class AssetStore;
class Localisation;

// These throw std::invalid_argument for the first name that resolves to nothing or the first value that cannot be,
// naming its sheet, row (from 1) and column. They read the published tables.
void ResolveReferences();
void ResolveCatalogueKeys(AssetStore& art, Localisation& text);
// The same check of the item of the RewardData row, for a reward that the code names; without the texts when a tap
// on it opens nothing.
void ResolveRewardItem(AssetStore& art, Localisation& text, int reward, bool opensDetails = true);

}  // namespace scrapline
