// The shipped document holds every row that the code or another row names.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/component_extensions.h"
#include "core/const.h"
#include "core/named_rows.h"
#include "core/rules/balancing.h"
#include "data/references.h"
#include "support/game_test.h"

namespace scrapline {
namespace {

using ShippedData = GameTest;

// Names a missing row by its sheet and index and goes on to the next, so one run shows the other
// gaps as well. Any range of indexes will do, such as an array or a vector.
template <class Row, class Indexes>
void ExpectRows(const RowMap<Row>& map, const Indexes& indexes) {
  for (const int index : indexes) EXPECT_TRUE(map.contains(index)) << Row::kSheetName << " " << index;
}

TEST_F(ShippedData, HasTheRowsThatTheCodeNames) {
  ExpectRows(RewardData::RewardDataMap, std::array{Const::DEFAULT_STAGE_REWARD_IDX, Const::UPDATE_REWARD_IDX});
  ExpectRows(RewardData::RewardDataMap, Const::GACHA_BONUS_REWARD_LIST);
  for (const auto& day : Const::WELCOME_PACK_REWARDS) ExpectRows(RewardData::RewardDataMap, day);
  // The record is a new player's, so its pull list still holds the scripted draws, and each of
  // them must name a card.
  ExpectRows(AbilityCardData::AbilityCardDataMap, Record().AbilityCardPull);
  ExpectRows(DestObjData::DestObjDataMap, std::array{DestObjData::kGoldBar, DestObjData::kSilverBar});
  // Each rarity from 1 to 5 needs a card to draw, and each gear except None needs the rows behind
  // its damage.
  for (int rarity = 1; rarity <= 5; ++rarity) EXPECT_NO_THROW(Balancing::PullRandomAbilityCard(rarity));
  for (const E_GearType gear : EnumValues<E_GearType>()) {
    if (gear != E_GearType::None) EXPECT_NO_THROW(Balancing::GetGearDamage(gear));
  }
  // Compares the two counts, so a key added to the enum without a colour in the data fails here.
  EXPECT_EQ(ConfigHelper::GetAllColorConfigs().size(), EnumValues<ConfigKey>().size());
}

// Takes the row out of its table for as long as it lives.
template <class Row>
class Without {
 public:
  // Copies the full table before publishing the shorter one, since the argument is the very list
  // that Publish replaces. An index without a row removes nothing, and the case would then miss
  // its expected error.
  Without(const std::vector<Row>& table, int index) : rows_(table) {
    std::vector<Row> fewer = rows_;
    std::erase_if(fewer, [index](const Row& row) { return row.index == index; });
    Row::Publish(std::move(fewer));
  }
  // Runs during unwinding too, so the table is whole again after the check has thrown. The object
  // must have a name: a temporary would put the row back before the check ran.
  ~Without() { Row::Publish(std::move(rows_)); }
  // A copy would publish the saved rows a second time when it died.
  Without(const Without&) = delete;
  Without& operator=(const Without&) = delete;

 private:
  std::vector<Row> rows_;
};

// Gives the reward another item for as long as it lives.
class Retyped {
 public:
  Retyped(int index, E_ItemType type) : rows_(RewardData::RewardDataList) {
    std::vector<RewardData> changed = rows_;
    // The row must exist, as the iterator is used without a check. Changing the row in place keeps
    // the order of the rows, which the expected messages count by.
    std::ranges::find(changed, index, &RewardData::index)->type = type;
    RewardData::Publish(std::move(changed));
  }
  ~Retyped() { RewardData::Publish(std::move(rows_)); }
  Retyped(const Retyped&) = delete;
  Retyped& operator=(const Retyped&) = delete;

 private:
  std::vector<RewardData> rows_;
};

// The calls before and after the cases show that the shipped rows pass and that the cases have put
// their rows back.
TEST_F(ShippedData, IsRefusedWithoutARowThatTheCodeNames) {
  EXPECT_NO_THROW(ResolveNamedRows());
  // Each case breaks a single row and must throw exactly the message beside it; a message that
  // merely contains the text does not match.
  const std::vector<std::pair<std::function<void()>, std::string>> cases{
      {[] {
         const Without gone(RewardData::RewardDataList, 1);
         ResolveNamedRows();
       },
       "sheet RewardData: no row 1, the base of a stage's reward"},
      {[] {
         const Without gone(RewardData::RewardDataList, 90001);
         ResolveNamedRows();
       },
       "sheet RewardData: no row 90001, the gift for updating the game"},
      {[] {
         const Without gone(RewardData::RewardDataList, 100010);
         ResolveNamedRows();
       },
       "sheet RewardData: no row 100010, a bonus of the card draw"},
      {[] {
         const Without gone(RewardData::RewardDataList, 2203);
         ResolveNamedRows();
       },
       "sheet RewardData: no row 2203, a day of the welcome pack"},
      {[] {
         const Without gone(SkillSelectData::SkillSelectDataList, 25);
         ResolveNamedRows();
       },
       "sheet SkillSelectData: no row 25, a card of the first game's level-ups"},
      {[] {
         const Without gone(AbilityCardData::AbilityCardDataList, 46);
         ResolveNamedRows();
       },
       "sheet AbilityCardData: no row 46, a scripted draw of a new player's cards"},
      // The card draw's tab, the welcome pack and the update prompt show these rewards' items.
      {[] {
         // The message gives the row's place in the sheet, not its index: reward 100001 is row 60.
         const Retyped none(100001, E_ItemType::None);
         ResolveNamedRows();
       },
       R"(sheet RewardData, row 60, column "type": Atlas_Item has no picture None)"},
      {[] {
         // 999 is no declared item, so the message shows the bare number where a name would stand.
         const Retyped unknown(2003, static_cast<E_ItemType>(999));
         ResolveNamedRows();
       },
       R"(sheet RewardData, row 49, column "type": Atlas_Item has no picture 999)"},
      {[] {
         const Retyped none(90001, E_ItemType::None);
         ResolveNamedRows();
       },
       R"(sheet RewardData, row 59, column "type": Atlas_Item has no picture None)"},
  };
  for (const auto& [drop, line] : cases) {
    EXPECT_THAT(drop, testing::ThrowsMessage<std::invalid_argument>(line));
  }
  EXPECT_NO_THROW(ResolveNamedRows());
}

// The load refuses a document whose rows name rows that are not there, so the shipped rows are taken away after it.
TEST_F(ShippedData, IsRefusedWithoutARowThatAnotherRowNames) {
  EXPECT_NO_THROW(ResolveReferences());
  const std::vector<std::pair<std::function<void()>, std::string>> cases{
      {[] {
         // The index is read from the first referring row before its target is taken away. The
         // error then blames the row that refers, not the table with the gap: row 1 of
         // AbilityCardData names skill 1001.
         const Without gone(SkillData::SkillDataList, AbilityCardData::AbilityCardDataList[0].skill_idx);
         ResolveReferences();
       },
       R"(sheet AbilityCardData, row 1, column "skill_idx": SkillData has no row 1001)"},
      {[] {
         const Without gone(UnitData::UnitDataList, DestObjData::DestObjDataList[0].unit_idx);
         ResolveReferences();
       },
       R"(sheet DestObjData, row 1, column "unit_idx": UnitData has no row 1)"},
      {[] {
         const Without gone(GearData::GearDataList, SkillData::SkillDataList[0].gear_idx);
         ResolveReferences();
       },
       R"(sheet SkillData, row 1, column "gear_idx": GearData has no row 1)"},
      {[] {
         const Without gone(SkillData::SkillDataList, SkillSelectData::SkillSelectDataList[0].skill_idx);
         ResolveReferences();
       },
       R"(sheet SkillSelectData, row 1, column "skill_idx": SkillData has no row 1)"},
      {[] {
         // If the list were empty, at would throw out_of_range, which is not the awaited
         // invalid_argument, so the case would fail instead of reading past the end.
         const Without gone(RewardData::RewardDataList, StageData::StageDataList[0].reward_list.at(0));
         ResolveReferences();
       },
       R"(sheet StageData, row 1, column "reward_list": RewardData has no row 1001)"},
      {[] {
         const Without gone(RewardData::RewardDataList, StoreData::StoreDataList[0].reward_list.at(0));
         ResolveReferences();
       },
       R"(sheet StoreData, row 1, column "reward_list": RewardData has no row 3001)"},
      {[] {
         const Without gone(PriceData::PriceDataList, StoreData::StoreDataList[0].price_idx);
         ResolveReferences();
       },
       R"(sheet StoreData, row 1, column "price_idx": PriceData has no row 1)"},
  };
  for (const auto& [drop, line] : cases) {
    EXPECT_THAT(drop, testing::ThrowsMessage<std::invalid_argument>(line));
  }
  EXPECT_NO_THROW(ResolveReferences());
}

TEST_F(ShippedData, EveryStageIsReachedAndHasItsObjectsAndRewards) {
  // A group passes when it has at least one small and one big object; one of either size alone is
  // not enough.
  const auto hasObject = [](int group, bool isBig) {
    return std::ranges::any_of(DestObjData::DestObjDataList,
                               [=](const DestObjData& row) { return row.group == group && row.is_big == isBig; });
  };
  int levels = 0;
  for (const StageData& stage : StageData::StageDataList) {
    // The levels of all rows are added up whatever their mode, so the total matches the steps
    // below as long as each row belongs to the campaign.
    levels += stage.max_level;
    EXPECT_GE(stage.obj_group_list.size(), 3U);
    for (const int group : stage.obj_group_list)
      EXPECT_TRUE(hasObject(group, false) && hasObject(group, true)) << group;
    EXPECT_FALSE(stage.reward_list.empty());
    ExpectRows(RewardData::RewardDataMap, stage.reward_list);
  }
  // Saves up the blocks for the whole campaign in advance, so each call below can complete one
  // level without a game being played.
  Record().SavedStageBlockCount = levels * Const::STAGE_BLOCK_COUNT;
  for (int level = 0; level < levels; ++level) Player().CheckStageComplete();
  EXPECT_TRUE(Record().IsCampaignComplete);
  // The last level has none after it, so the point stops one short of the count: with 7 levels it
  // would end at 6.
  EXPECT_EQ(Player().GetStagePoint(), levels - 1);
}

}  // namespace
}  // namespace scrapline
