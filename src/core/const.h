#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "adapters/analytics/vh_parameter.h"
#include "base/color.h"
#include "base/date_time.h"
#include "data/config_helper.h"
#include "data/enums.h"
#include "engine/tasks/task.h"

namespace scrapline {

// The numbers and small utilities that the whole game shares.
class Const {
 public:
  static constexpr const char* ES3_USER_DATA_KEY = "UserData";
  static constexpr int DEFAULT_STAGE_REWARD_IDX = 1;
  static constexpr int DEFAULT_GEAR_ATK = 100;
  static constexpr int DEFAULT_POPUP_ORDER = 1001;
  static constexpr int CAMERA_SIZE = 14;
  static constexpr int MAX_ENERGY = 50;
  static constexpr int MAX_KEY_DUNGEON = 3;
  static constexpr int STAGE_ENTER_COST = 5;
  static constexpr int STAGE_BLOCK_COUNT = 20;  // won by a run, and needed for a level
  static constexpr float MAX_DEC_RELOAD_DELAY_MULT = 0.8F;
  static constexpr int CARD_RELOAD_COST = 100;
  static constexpr int UPDATE_REWARD_IDX = 90001;
  static constexpr int PRESS_CHARGE_MAX_POINT = 10000;  // make one press
  static constexpr int PRESS_CHARGE_MAX_CNT = 5;
  static constexpr int PRESS_ADS_MAX_CNT = 1;  // a day
  static constexpr int GACHA_BONUS_NEED_COUNT = 15;
  static constexpr int WELCOME_PACK_STAGE_POINT = 3;  // the levels to complete before it is offered
  static constexpr int FIRST_SELECT_COST = 0;
  static constexpr int UPGRADE_GACHA_COST = 50;
  static constexpr int ABILITY_GACHA_COST = 5;

  // RewardData rows: the card draw's bonuses in turn, and the welcome pack's three days.
  static constexpr std::array GACHA_BONUS_REWARD_LIST{100001, 100002, 100003, 100004, 100005,
                                                      100006, 100007, 100008, 100009, 100010};
  static constexpr std::array<std::array<int, 3>, 3> WELCOME_PACK_REWARDS{
      {{2001, 2002, 2003}, {2101, 2102, 2103}, {2201, 2202, 2203}}};
  // The SkillSelectData rows of the first game's choices, and the position of the one card that can be taken.
  static constexpr std::array<std::array<int, 3>, 7> FIRST_GAME_SKILL_LIST{
      {{7, 1, 25}, {100005, 2, 100001}, {100001, 13, 2}, {14, 1, 100001}, {3, 100001, 5}, {7, 2, 14}, {3, 6, 8}}};
  static constexpr std::array FIRST_GAME_SKILL_SELECT_INDEX{1, 0, 1, 1, 2, 0, 1};
  // The gears that chips upgrade.
  static constexpr std::array BASE_GEAR{E_GearType::Saw, E_GearType::Drone, E_GearType::Slicer, E_GearType::UFO,
                                        E_GearType::Hand};

  // Settings of the build, for the ad service.
  static std::string MAX_SDK_KEY();
  static std::string APPSFLYER_DEV_KEY();
  static std::string APPSFLYER_APPLE_APP_ID();

  // The last load created the save record.
  static inline bool IsNewUser = false;

  // --- Resets, all at 09:00 on the game clock. Without a date, they are the next after now.

  static DateTime GetNextResetTime();
  static DateTime GetNextResetTime(DateTime date);
  static DateTime GetNextMonday(DateTime date);
  static DateTime GetNextMonth(DateTime date);
  // Now, for Never.
  static DateTime GetNextResetTime(E_ResetType resetType);
  static DateTime GetNextResetTime(E_ResetType resetType, DateTime date);

  // More than a day ahead of the clock: stamped by a clock that was wrong then, or is wrong now. Such a date holds
  // nothing back, or it would do so for good.
  static bool IsFarAhead(DateTime time);
  // Whether the reset after `time` has yet to pass. False for a time that is never or far ahead, and for Never.
  static bool IsAlreadyDo(E_ResetType resetType, DateTime time);
  static bool IsAlreadyDoToday(DateTime time) { return IsAlreadyDo(E_ResetType::Daily, time); }
  static bool IsAlreadyDoThisWeek(DateTime time) { return IsAlreadyDo(E_ResetType::Weekly, time); }
  static bool IsAlreadyDoThisMonth(DateTime time) { return IsAlreadyDo(E_ResetType::Monthly, time); }

  // --- Identifiers

  // The time of day with a random digit behind it.
  static std::int64_t GetUUID();
  // Fit for a nonce. Throws for a length below 1.
  static std::string GenerateRandomString(int length, bool withSpecialChar);
  // Such as "#KR_a81Zq0".
  static std::string GenerateUserTag(bool randomLocale);
  // No name comes twice. Empty when there are too few.
  static Task<std::vector<std::string>> GetRandomNicknames(int nbNames);

  // --- Analytics. These return at once, and log their failures.

  // With `withDefaultLog` the event waits for the root to be initialised, and then gets "chapter", "stage" and "lv".
  static void SendLog(std::string eventName, VhParameters parameters, bool withDefaultLog, bool withAbTestLog = false);
  // Reports a finished run, keeps the record's try counts and play times, and saves to the cache.
  static void SendStageLog(E_ClearType clearType, int chapter, int stage, int level);
  static void SendMarketingLog(E_ClearType clearType, int chapter, int stage, int level);

  // --- The rest

  // Black for a text that does not parse.
  static Color ParseColor(std::string_view hex) { return Color::Parse(hex).value_or(kBlack); }
  static Color GetColor(ConfigKey key) { return ParseColor(ConfigHelper::TryGetValue(key)); }
  static bool CheckInternetConnection();
  // The others carry objects off, and their levels make them faster instead.
  static bool HasDmgGear(E_GearType gearType) { return gearType != E_GearType::UFO && gearType != E_GearType::Hand; }
};

}  // namespace scrapline
