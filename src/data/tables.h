// The game's rules as rows of assets/GameData.json, loaded once at start-up (data/table_loader.h).
//
//   RewardData::RewardDataMap[index]                          throws when there is no such row
//   for (const StageData& row : StageData::StageDataList)     in document order; searches take the first match
#pragma once

#include <string>
#include <vector>

#include "data/enums.h"
#include "data/sheet_table.h"

// Gives a row type its sheet, its <Name>List and <Name>Map, and the order of its columns.
#define SCRAPLINE_SHEET(Name, ...)                              \
  static constexpr std::string_view kSheetName = #Name;         \
  static constexpr const std::vector<Name>& Name##List = list_; \
  static constexpr const RowMap<Name>& Name##Map = map_;        \
  std::vector<Field> Fields() { return {__VA_ARGS__}; }         \
  static_assert(true)

namespace scrapline {

// A card of the lobby's draw.
struct AbilityCardData : SheetTable<AbilityCardData> {
  int index = 0;
  int skill_idx = 0;  // its lasting effect, once for each level of the card
  int rarity = 0;     // 1 to 5

  SCRAPLINE_SHEET(AbilityCardData, index, skill_idx, rarity);
};

// A text colour; read through ConfigHelper.
struct Config : SheetTable<Config> {
  int index = 0;
  std::string key;
  std::string value;

  SCRAPLINE_SHEET(Config, index, key, value);
};

// A default of the remote configuration.
struct DefineData : SheetTable<DefineData> {
  int index = 0;
  std::string key;
  mutable std::string value;  // the one cell that changes after start-up: the fetched value replaces it
  std::string created_at;     // yyyy-MM-dd
  bool enable = false;        // takes the fetched value

  SCRAPLINE_SHEET(DefineData, index, key, value, created_at, enable);
};

// The look of a falling object.
struct DestObjData : SheetTable<DestObjData> {
  static constexpr int kGoldBar = 100001;
  static constexpr int kSilverBar = 100002;
  // Holds every `debris_key`.
  static constexpr std::string_view kCommonAtlas = "Atlas_Object_Common";
  // Without a `debris_key`, the chunks take the pictures "Dust_<group>_1" to this, in the object's atlas.
  static constexpr int kDustsPerGroup = 6;

  int index = 0;
  int group = 0;
  std::string atlas_key;
  std::string sprite_key;
  std::string debris_key;  // its experience chunks, in the common atlas; empty for the group's dust
  int unit_idx = 0;
  bool is_big = false;  // a boss

  SCRAPLINE_SHEET(DestObjData, index, group, atlas_key, sprite_key, debris_key, unit_idx, is_big);
};

struct GearData : SheetTable<GearData> {
  int index = 0;
  E_GearType type = E_GearType::None;
  std::string addr_key;    // its template
  float attack_delay = 0;  // seconds; negative for a gear that never fires by itself
  float atk_mult = 0;      // of the base damage
  bool on_conveyor = false;

  SCRAPLINE_SHEET(GearData, index, type, addr_key, attack_delay, atk_mult, on_conveyor);
};

struct PriceData : SheetTable<PriceData> {
  int index = 0;
  E_PriceType price_type = E_PriceType::None;
  E_ItemType item_type = E_ItemType::None;
  int price = 0;

  SCRAPLINE_SHEET(PriceData, index, price_type, item_type, price);
};

struct RewardData : SheetTable<RewardData> {
  int index = 0;
  E_ItemType type = E_ItemType::None;
  int amount = 0;

  SCRAPLINE_SHEET(RewardData, index, type, amount);
};

// What a level-up card or an ability card does.
struct SkillData : SheetTable<SkillData> {
  int index = 0;
  int gear_idx = 0;  // 0 for none
  E_SkillCategory skill_category = E_SkillCategory::None;
  E_SkillType skill_type = E_SkillType::None;
  int max_level = 0;  // takes in one run
  float value = 0;    // of one take, or of one card level

  SCRAPLINE_SHEET(SkillData, index, gear_idx, skill_category, skill_type, max_level, value);
};

// A level-up card.
struct SkillSelectData : SheetTable<SkillSelectData> {
  int index = 0;
  int skill_idx = 0;
  int price = 0;   // negative: a rewarded ad; anything else is free
  int rarity = 0;  // 1 to 3
  bool is_item = false;
  bool enable = false;

  SCRAPLINE_SHEET(SkillSelectData, index, skill_idx, price, rarity, is_item, enable);
};

struct StageData : SheetTable<StageData> {
  // Null when there is none.
  static const StageData* Find(E_GameMode mode, int chapter, int stage);
  // Throws when there is none.
  static const StageData& Get(E_GameMode mode, int chapter, int stage);
  // -1 for a chapter without rows.
  static int HighestStage(E_GameMode mode, int chapter);

  int index = 0;
  E_GameMode mode = E_GameMode::None;
  int chapter = 0;  // from 0
  int stage = 0;    // from 0
  int max_level = 0;
  float weight = 0;                 // of the first wave
  float wave_weight_mult = 0;       // what each later wave adds, as a share of `weight`
  float delay = 0;                  // seconds between waves
  int max_wave = 0;                 // at levels 0 and 1
  std::vector<int> obj_group_list;  // at least three; a level uses two
  std::vector<int> reward_list;

  SCRAPLINE_SHEET(StageData, index, mode, chapter, stage, max_level, weight, wave_weight_mult, delay, max_wave,
                  obj_group_list, reward_list);
};

struct StoreData : SheetTable<StoreData> {
  int index = 0;
  int order = 0;
  E_StoreCategory category = E_StoreCategory::None;
  std::vector<int> reward_list;
  int unlock_chapter = 0;
  int unlock_stage = 0;
  int unlock_level = 0;
  int purchase_limit = 0;  // in one period of `reset_type`; 0 for none
  E_ResetType reset_type = E_ResetType::Never;
  int price_idx_crystal = 0;
  int price_idx = 0;
  std::string aos_sku;
  std::string ios_sku;
  bool enable = false;
  std::string addr_key;

  SCRAPLINE_SHEET(StoreData, index, order, category, reward_list, unlock_chapter, unlock_stage, unlock_level,
                  purchase_limit, reset_type, price_idx_crystal, price_idx, aos_sku, ios_sku, enable, addr_key);
};

// The base values of a falling object.
struct UnitData : SheetTable<UnitData> {
  int index = 0;
  float hp = 0;  // for each unit of mass
  bool is_destructible = false;

  SCRAPLINE_SHEET(UnitData, index, hp, is_destructible);
};

}  // namespace scrapline

#undef SCRAPLINE_SHEET
