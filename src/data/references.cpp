/*
 * Checks the loaded tables against each other, then against the art and the text, and throws at
 * the first fault. ResolveReferences walks the sheets with EachRow and small helpers that either
 * return or end in Refuse, which words the place. ResolveCatalogueKeys looks rows up by index
 * without testing that they exist, so it belongs after ResolveReferences has passed. The order of
 * the checks decides which of several faults is reported.
 */
#include "data/references.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "data/tables.h"
#include "engine/assets/asset_store.h"
#include "engine/localisation/localisation.h"

namespace scrapline {
namespace {

constexpr int kHighestCardRarity = 5;
constexpr int kHighestLevelUpRarity = 3;
constexpr int kFirstChoiceRarity = 2;
// kLevelPairs reaches up to index 2, so a stage's list must have this many groups before a pair
// may index it.
constexpr std::size_t kStageGroups = 3;
// The pairs of a stage's groups that its levels take in turn.
constexpr std::array<std::pair<std::size_t, std::size_t>, 3> kLevelPairs{{{0, 1}, {0, 2}, {1, 2}}};

// `position` counts from 0 and the message from 1, so position 0 is reported as row 1.
[[noreturn]] void Refuse(std::string_view sheet, std::size_t position, std::string_view column, std::string_view what) {
  throw std::invalid_argument(fmt::format("sheet {}, row {}, column \"{}\": {}", sheet, position + 1, column, what));
}

// For a need of the sheet as a whole, which no one row fails.
[[noreturn]] void Refuse(std::string_view sheet, std::string_view column, std::string_view what) {
  throw std::invalid_argument(fmt::format("sheet {}, column \"{}\": {}", sheet, column, what));
}

// Calls `check(row, position)` for each row of the sheet, in document order.
template <class Row, class Check>
void EachRow(const std::vector<Row>& rows, Check check) {
  for (std::size_t position = 0; position < rows.size(); ++position) check(rows[position], position);
}

// Refuses an index that `targets` lacks. The row argument is there only for the compiler to deduce
// Row, whose sheet name goes into the message.
template <class Row, class Target>
void Resolve(const Row& /*row*/, std::size_t position, std::string_view column, const RowMap<Target>& targets,
             int index) {
  if (!targets.contains(index)) {
    Refuse(Row::kSheetName, position, column, fmt::format("{} has no row {}", Target::kSheetName, index));
  }
}

// Refuses a value of the column outside [lowest, highest].
template <class Row, class Value>
void NeedBetween(const Row& /*row*/, std::size_t position, std::string_view column, Value value, Value lowest,
                 Value highest = std::numeric_limits<Value>::max()) {
  if (value >= lowest && value <= highest) return;
  // A `highest` left at its default is the type's maximum, which means no upper limit, and the
  // message leaves it out. A rarity of 6 reads "6, where it must be 1 to 5", an amount of 0 reads
  // "0, where it must be at least 1".
  const std::string range = highest == std::numeric_limits<Value>::max() ? fmt::format("at least {}", lowest)
                                                                         : fmt::format("{} to {}", lowest, highest);
  Refuse(Row::kSheetName, position, column, fmt::format("{}, where it must be {}", value, range));
}

template <class Row>
void NeedPositive(const Row& /*row*/, std::size_t position, std::string_view column, float value) {
  // The negation also refuses a NaN, for which `value > 0` is false; a test for `value <= 0` would
  // let it through.
  if (!(value > 0)) Refuse(Row::kSheetName, position, column, fmt::format("{}, where it must be above 0", value));
}

// Goes by the end of the enumerator's name, so a new or renamed type must end in "_Add" to be held
// to naming a gear.
bool IsAddSkill(E_SkillType type) { return EnumName(type).ends_with("_Add"); }

void ResolveCards() {
  EachRow(AbilityCardData::AbilityCardDataList, [](const AbilityCardData& card, std::size_t position) {
    Resolve(card, position, "skill_idx", SkillData::SkillDataMap, card.skill_idx);
    NeedBetween(card, position, "rarity", card.rarity, 1, kHighestCardRarity);
  });
  // Goes by rarity and not by card, so a sheet without rows is refused too, already at rarity 1.
  for (int rarity = 1; rarity <= kHighestCardRarity; ++rarity) {
    if (std::ranges::none_of(AbilityCardData::AbilityCardDataList,
                             [rarity](const AbilityCardData& card) { return card.rarity == rarity; })) {
      Refuse(AbilityCardData::kSheetName, "rarity",
             fmt::format("no card of rarity {}, which the draw can give", rarity));
    }
  }
}

void ResolveObjects() {
  EachRow(DestObjData::DestObjDataList, [](const DestObjData& look, std::size_t position) {
    Resolve(look, position, "unit_idx", UnitData::UnitDataMap, look.unit_idx);
  });
  EachRow(UnitData::UnitDataList,
          [](const UnitData& unit, std::size_t position) { NeedPositive(unit, position, "hp", unit.hp); });
  for (const auto& [index, what] : {std::pair(DestObjData::kGoldBar, "the gold bar of the gold rain"),
                                    std::pair(DestObjData::kSilverBar, "the silver bar that the claw leaves")}) {
    if (!DestObjData::DestObjDataMap.contains(index)) {
      Refuse(DestObjData::kSheetName, "index", fmt::format("no row {}, {}", index, what));
    }
  }
}

void ResolveSkills() {
  EachRow(SkillData::SkillDataList, [](const SkillData& skill, std::size_t position) {
    // Any other number, a negative one included, must name a GearData row whatever the skill's
    // type is.
    if (skill.gear_idx != 0) {
      Resolve(skill, position, "gear_idx", GearData::GearDataMap, skill.gear_idx);
    } else if (IsAddSkill(skill.skill_type)) {
      Refuse(SkillData::kSheetName, position, "gear_idx", fmt::format("{} adds no gear", EnumName(skill.skill_type)));
    }
  });
  EachRow(SkillSelectData::SkillSelectDataList, [](const SkillSelectData& card, std::size_t position) {
    Resolve(card, position, "skill_idx", SkillData::SkillDataMap, card.skill_idx);
    NeedBetween(card, position, "rarity", card.rarity, 1, kHighestLevelUpRarity);
  });
  // Outside the first game, a run's first level-up offers these cards and nothing else.
  const bool hasFirstChoice =
      std::ranges::any_of(SkillSelectData::SkillSelectDataList, [](const SkillSelectData& card) {
        // This lookup throws std::out_of_range for a missing row, which TableLoader::Check does
        // not catch. The pass above has already tested every skill_idx, so it has to stay first.
        return card.enable && card.rarity == kFirstChoiceRarity &&
               IsAddSkill(SkillData::SkillDataMap[card.skill_idx].skill_type);
      });
  if (!hasFirstChoice) {
    Refuse(
        SkillSelectData::kSheetName, "enable",
        fmt::format("no enabled card of rarity {} adds a gear, as a run's first level-up needs", kFirstChoiceRarity));
  }
}

// Whether the groups hold a look with that `is_big`.
bool HaveLook(int first, int second, bool isBig) {
  // One look in either group is enough, so a group of big objects only can be paired with a group
  // of small ones.
  return std::ranges::any_of(DestObjData::DestObjDataList, [&](const DestObjData& look) {
    return (look.group == first || look.group == second) && look.is_big == isBig;
  });
}

void ResolveStageGroups(const StageData& stage, std::size_t position) {
  const std::vector<int>& groups = stage.obj_group_list;
  if (groups.size() < kStageGroups) {
    Refuse(StageData::kSheetName, position, "obj_group_list",
           fmt::format("{} groups, where a stage needs {}", groups.size(), kStageGroups));
  }
  // A group beyond the third must have objects too, though only the first three take part in the
  // pairs.
  for (const int group : groups) {
    if (std::ranges::none_of(DestObjData::DestObjDataList,
                             [group](const DestObjData& look) { return look.group == group; })) {
      Refuse(StageData::kSheetName, position, "obj_group_list", fmt::format("group {} has no objects", group));
    }
  }
  // For groups 4, 7 and 9 the pairs are 4 and 7, 4 and 9, 7 and 9. Each is tried for a look that
  // is not big and then for a big one, six checks in all.
  for (const auto& [first, second] : kLevelPairs) {
    for (const bool isBig : {false, true}) {
      if (!HaveLook(groups[first], groups[second], isBig)) {
        Refuse(StageData::kSheetName, position, "obj_group_list",
               fmt::format("groups {} and {} hold no {}", groups[first], groups[second],
                           isBig ? "big object for the boss wave" : "object for the waves"));
      }
    }
  }
}

// The player goes through a chapter's stages from 0, and through the chapters from 0.
void ResolveStageOrder(const StageData& stage, std::size_t position) {
  // A row looks only one step back, within its own mode. The row it finds is checked the same way,
  // so stage 3 needs 2, which needs 1, which needs 0, and a chapter cannot have a gap.
  if (stage.stage > 0 && !StageData::Find(stage.mode, stage.chapter, stage.stage - 1)) {
    Refuse(StageData::kSheetName, position, "stage",
           fmt::format("chapter {} has no stage {} to come before it", stage.chapter, stage.stage - 1));
  }
  // A result below 0 is taken as a chapter without stages. Any stage there is enough, as the check
  // above leads from it back to stage 0.
  if (stage.chapter > 0 && StageData::HighestStage(stage.mode, stage.chapter - 1) < 0) {
    Refuse(StageData::kSheetName, position, "chapter",
           fmt::format("there is no chapter {} to come before it", stage.chapter - 1));
  }
}

void ResolveStages() {
  EachRow(StageData::StageDataList, [](const StageData& stage, std::size_t position) {
    ResolveStageGroups(stage, position);
    for (const int reward : stage.reward_list)
      Resolve(stage, position, "reward_list", RewardData::RewardDataMap, reward);
    ResolveStageOrder(stage, position);
    // The last wave is the boss's, and the HUD and the reward divide by the count.
    if (stage.max_wave < 1) Refuse(StageData::kSheetName, position, "max_wave", "a stage needs at least its boss wave");
    NeedBetween(stage, position, "max_level", stage.max_level, 1);
    NeedPositive(stage, position, "weight", stage.weight);
  });
  // The checks above pass on an empty list, so this is the one that refuses a StageData sheet
  // without rows.
  if (!StageData::Find(E_GameMode::Stage, 0, 0)) {
    Refuse(StageData::kSheetName, "stage", "no Stage row for chapter 0, stage 0, where a new player begins");
  }
}

void ResolveStore() {
  EachRow(StoreData::StoreDataList, [](const StoreData& row, std::size_t position) {
    for (const int reward : row.reward_list) Resolve(row, position, "reward_list", RewardData::RewardDataMap, reward);
    Resolve(row, position, "price_idx", PriceData::PriceDataMap, row.price_idx);
    NeedBetween(row, position, "purchase_limit", row.purchase_limit, 0);
  });
  // Prices are checked over their own sheet, so the limit holds whether or not a store row uses
  // the price.
  EachRow(PriceData::PriceDataList,
          [](const PriceData& price, std::size_t position) { NeedBetween(price, position, "price", price.price, 0); });
}

void ResolveRewards() {
  EachRow(RewardData::RewardDataList, [](const RewardData& reward, std::size_t position) {
    NeedBetween(reward, position, "amount", reward.amount, 1);
  });
}

// The screens and the run ask an atlas for the picture's name with "(Clone)" after it first. The atlas is there.
template <class Row>
void NeedPicture(AssetStore& art, const Row& /*row*/, std::size_t position, std::string_view column,
                 std::string_view atlas, const std::string& picture) {
  const AtlasRef held = art.LoadAtlas(atlas);
  // Either name is enough: for "Card_12" the atlas is asked for "Card_12(Clone)" and, when that is
  // missing, for "Card_12".
  if (!held->Find(picture + "(Clone)") && !held->Find(picture)) {
    Refuse(Row::kSheetName, position, column, fmt::format("{} has no picture {}", atlas, picture));
  }
}

template <class Row>
void NeedText(Localisation& text, const Row& /*row*/, std::size_t position, std::string_view column,
              const std::string& term) {
  if (!text.HasTerm(term)) Refuse(Row::kSheetName, position, column, fmt::format("there is no text {}", term));
}

std::string AtlasOf(E_AtlasType type) { return "Atlas_" + EnumName(type); }

}  // namespace

void ResolveCatalogueKeys(AssetStore& art, Localisation& text) {
  EachRow(DestObjData::DestObjDataList, [&](const DestObjData& look, std::size_t position) {
    // Comes before NeedPicture, which loads the atlas by this name and relies on its being there.
    if (!art.HasAtlas(look.atlas_key)) {
      Refuse(DestObjData::kSheetName, position, "atlas_key", fmt::format("there is no atlas {}", look.atlas_key));
    }
    NeedPicture(art, look, position, "sprite_key", look.atlas_key, look.sprite_key);
    if (!look.debris_key.empty()) {
      NeedPicture(art, look, position, "debris_key", DestObjData::kCommonAtlas, look.debris_key);
    } else {
      // The numbers start at 1 and include kDustsPerGroup, so group 4 begins with "Dust_4_1". One
      // missing picture is enough to refuse the row.
      for (int dust = 1; dust <= DestObjData::kDustsPerGroup; ++dust) {
        NeedPicture(art, look, position, "group", look.atlas_key, fmt::format("Dust_{}_{}", look.group, dust));
      }
    }
  });
  EachRow(StageData::StageDataList, [&](const StageData& stage, std::size_t position) {
    if (stage.mode != E_GameMode::Stage) return;
    // The lobby names the robot's part that the stage builds.
    NeedText(text, stage, position, "stage", fmt::format("Desc/Stage_{}_{}", stage.chapter, stage.stage));
    // Reached only for rows of the Stage mode. A fault found here is reported at the RewardData
    // row, not at this stage.
    for (const int reward : stage.reward_list) ResolveRewardItem(art, text, reward);
  });
  // The row can be of either card sheet, so the message names the sheet whose card led to the
  // skill. The text goes by the skill's type, so skills of one type share a description.
  const auto describe = [&](const auto& row, std::size_t position, int skill) {
    NeedText(text, row, position, "skill_idx",
             fmt::format("Desc/D_{}", EnumName(SkillData::SkillDataMap[skill].skill_type)));
  };
  EachRow(AbilityCardData::AbilityCardDataList, [&](const AbilityCardData& card, std::size_t position) {
    for (const E_AtlasType atlas : {E_AtlasType::Item, E_AtlasType::Skill}) {
      NeedPicture(art, card, position, "skill_idx", AtlasOf(atlas), fmt::format("Card_{}", card.skill_idx));
    }
    NeedText(text, card, position, "skill_idx", fmt::format("Desc/N_{}", card.skill_idx));
    describe(card, position, card.skill_idx);
  });
  EachRow(SkillSelectData::SkillSelectDataList, [&](const SkillSelectData& card, std::size_t position) {
    const E_SkillType type = SkillData::SkillDataMap[card.skill_idx].skill_type;
    // The type None needs no icon, but its card still has to have a description.
    if (type != E_SkillType::None)
      NeedPicture(art, card, position, "skill_idx", AtlasOf(E_AtlasType::Skill), EnumName(type));
    describe(card, position, card.skill_idx);
  });
}

void ResolveRewardItem(AssetStore& art, Localisation& text, int index, bool opensDetails) {
  // Throws std::out_of_range when the row is missing, unlike the refusals below, so a caller that
  // names a reward itself must know that the row exists.
  const RewardData& reward = RewardData::RewardDataMap[index];
  // The map points into the list, so the distance from the list's start is the row's position: the
  // third row gives 2, which Refuse words as row 3. Taking `reward` as a copy would break this.
  const auto position = static_cast<std::size_t>(&reward - RewardData::RewardDataList.data());
  const std::string item = EnumName(reward.type);
  NeedPicture(art, reward, position, "type", AtlasOf(E_AtlasType::Item), item);
  if (!opensDetails) return;
  NeedText(text, reward, position, "type", fmt::format("Desc/N_{}", item));
  NeedText(text, reward, position, "type", fmt::format("Desc/D_{}", item));
}

void ResolveReferences() {
  ResolveCards();
  ResolveObjects();
  ResolveSkills();
  ResolveStages();
  ResolveStore();
  ResolveRewards();
}

}  // namespace scrapline
