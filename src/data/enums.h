// The enumerations that the whole game shares. Member names are stored in saves, written in the data tables and used
// as sprite names and terms, so they must not be respelled.
#pragma once

#include "base/enum_names.h"

namespace scrapline {

// clang-format off

SCRAPLINE_ENUM(E_ItemType,
  None = 0, Crystal = 1,
  Coin_A = 101, Coin_B, Coin_C, Coin_D,
  Energy = 201,
  Key_A = 301, Key_B, Key_C, Key_D,
  // A random ability card of rarity 1 to 5.
  RandomAbilityCard_1 = 401, RandomAbilityCard_2, RandomAbilityCard_3, RandomAbilityCard_4, RandomAbilityCard_5);

SCRAPLINE_ENUM(E_GearType, None, Saw, Drone, Slicer, PressMachine, UFO, Bomb, Hand);

SCRAPLINE_ENUM(E_GameMode, None, Stage, Dungeon_A, Dungeon_B, Dungeon_C, Dungeon_D);

// A gear's skills are found by name: the gear's, "_" and the rest. The _Start and _End members only mark ranges.
SCRAPLINE_ENUM(E_SkillType,
  None = 0,
  Gear_Start = 1,
  Saw_Add, Saw_Power_Up, Saw_Upgrade_A, Saw_Upgrade_B,
  Drone_Add, Drone_Power_Up, Drone_Upgrade_A, Drone_Upgrade_B,
  Slicer_Add, Slicer_Power_Up, Slicer_Upgrade_A, Slicer_Upgrade_B,
  PressMachine_Add, PressMachine_Power_Up, PressMachine_Upgrade_A, PressMachine_Upgrade_B,
  UFO_Add, UFO_Power_Up, UFO_Dec_Delay, UFO_Upgrade_A, UFO_Upgrade_B,
  Bomb_Add, Bomb_Power_Up, Bomb_Upgrade_A, Bomb_Upgrade_B,
  Hand_Add, Hand_Power_Up, Hand_Upgrade_A, Hand_Upgrade_B,
  Gear_End = 31,
  Util_Start = 10000,
  Conveyor_Speed_Up, All_Power_Up, Inc_Coin, Dec_Reload_Delay, Inc_Start_Coin,
  Free_Reload_Count = 10010, Heal_Hp,
  Util_End = 10012,
  Item_Start = 20000,
  Gold_Rain,
  Item_End = 20002);

// Level-up cards are InGame; the lasting effects of ability cards are Card.
SCRAPLINE_ENUM(E_SkillCategory, None, InGame, Card);

SCRAPLINE_ENUM(E_PriceType, None, Free, Ad, RealMoney, Item);

SCRAPLINE_ENUM(E_StoreCategory, None);

// When a counter starts again.
SCRAPLINE_ENUM(E_ResetType, Never, Daily, Weekly, Monthly);

// The save record's lifetime counters.
SCRAPLINE_ENUM(E_RecordCountKeys,
  None, UpgradeCapsuleGacha, AbilityCardGacha, AdWatchCount, BuyInAppCountTotal, HeartBeartCount);

SCRAPLINE_ENUM(E_AdType, None, Reward, Interstitial);

// Why a rewarded ad is shown.
SCRAPLINE_ENUM(E_AdReward,
  None, Get_All_Skill, Bonus_Reward, Gold_Rain, Welcome_Pack, Charge_Press, Purchase_By_Ads = 10001);

// What a won run completed; None for a loss.
SCRAPLINE_ENUM(E_ClearType, None, Level, Stage, Chapter);

SCRAPLINE_ENUM(E_GameState, None, Ready, Playing, End);

SCRAPLINE_ENUM(E_PressState, Stop, Pressing, Crushing, Waiting, Restore);

SCRAPLINE_ENUM(E_Direction, None, Left, Right, Up, Down);

// Only Default popups close on the back key.
SCRAPLINE_ENUM(E_PopupType, Default, Loading, DoNotClose);

// The atlas of a member is "Atlas_" and its name.
SCRAPLINE_ENUM(E_AtlasType, Gear, Skill, Planet, Item, Digger, Contents, Board);

// The value is the index of the lobby's bottom tab.
SCRAPLINE_ENUM(E_LobbyMenu, None, AbilityCard, Stage, Upgrade, Shop);

// A stage not yet reached, the current one, or one completed.
SCRAPLINE_ENUM(E_StageSate, None, Progress, Clear);

SCRAPLINE_ENUM(E_OfferwallUpdateState, None, Ready, UpdateBalance, SpendBalance);

// clang-format on

// Ability cards have the rarities 1 to this.
inline constexpr int kRarities = 5;

// The rarity that a random-card item stands for; nothing for any other item.
constexpr std::optional<int> RandomCardRarity(E_ItemType type) {
  const int rarity = static_cast<int>(type) - static_cast<int>(E_ItemType::RandomAbilityCard_1) + 1;
  return rarity >= 1 && rarity <= kRarities ? std::optional(rarity) : std::nullopt;
}

}  // namespace scrapline
