// The player's whole persistent state. Member names are the stored format (core/player/user_data_json.h), so their
// spelling stays. Dates are the game clock's; a default DateTime means "never". A load replaces the record, so keep no
// reference into it across one.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "base/big_number.h"
#include "base/date_time.h"
#include "data/enums.h"

namespace scrapline {

// Progress in one game mode.
struct GameRecord {
  int Stage = 0;  // within the chapter, from 0
  int Level = 0;  // within the stage, from 0
  DateTime EnterDate;
};

// The counts are those of the day of `watchDate`.
struct AdWatchRecord {
  int rewardAdCount = 0;
  int interstitialAdCount = 0;
  DateTime watchDate;
  DateTime nextInterstitalAdTime;
};

// The payouts of one purpose in the period of `rewardDate`.
struct AdRewardRecord {
  int count = 0;
  E_AdReward type = E_AdReward::None;
  DateTime rewardDate;
};

struct PurchaseRecord {
  void Init(int pIdx, int pCount, DateTime pTime);
  // Stamps the device's universal time.
  void IncPurchaseCount();

  int Index = 0;  // of StoreData
  int PurchaseCount = 0;
  DateTime PurchaseTime;
};

struct AbilityCardRecord {
  int Index = 0;  // of AbilityCardData
  int Level = 0;
  int Count = 0;  // copies toward the next level
};

struct GearRecord {
  E_GearType GearType = E_GearType::None;
  int Level = 0;
  int ChipCount = 0;  // toward the next level
};

// A scripted capsule.
struct GearPull {
  int Item1 = 0;  // the grade: 1 normal, 2 silver, 3 gold
  E_GearType Item2 = E_GearType::None;
};

struct IClientData {};

struct UserData : IClientData {
  UserData();

  // Not stored: every load gives the record a new one.
  std::int64_t GetUUID() const { return uuid_; }
  void SetUUID(std::int64_t uuid) { uuid_ = uuid; }
  // Completes a record that was just read or created.
  void CheckAddedData();

  std::string CreatedVersion = "-";
  DateTime CreatedAt;
  DateTime OfflineRewardDate = DateTime::Max();
  DateTime BonusRewardDate;
  DateTime BonusRewardSendDate;

  std::vector<PurchaseRecord> PurchaseList;
  std::vector<AbilityCardRecord> AbilityCardList;
  std::map<E_GameMode, GameRecord> GameRecordMap;
  std::map<E_ItemType, BigNumber> Inventory;
  std::map<E_GearType, GearRecord> Gears;
  std::map<E_GearType, int> GearItems;  // spare uses; only the press machine has any
  std::map<E_AdReward, AdRewardRecord> AdRewardRecordMap;
  std::map<E_RecordCountKeys, int> CountRecordMap;
  std::deque<int> RandomSeeds;
  std::vector<int> StageClearRewards;  // RewardData rows earned and not yet granted
  scrapline::AdWatchRecord AdWatchRecord;

  int Chapter = 0;
  bool IsCampaignComplete = false;  // the last stage has paid its rewards
  int AbilityGachaBonusRewardIdx = 0;
  int HaveStageBlockCount = 0;   // won, and not yet charged into the robot
  int SavedStageBlockCount = 0;  // charged toward the next level
  int WelcomePackRewardIdx = 0;
  DateTime WelcomePackRewardDate;
  int TutorialIdx = 0;
  int PressChargePoint = 0;
  float GameSpeed = 1;
  bool IsRecieveFreeSpeedUp = false;
  int FreeSpeedUpElapsedSeconds = 0;
  bool IsFirstGame = true;
  bool IsFirstPressMachine = true;
  // The version whose update reward has been paid; empty before the first.
  std::string UpdateRewardVersion;

  // The scripted results of the first draws, front first: AbilityCardData rows.
  static constexpr std::array kFirstCardPulls{3, 4, 5, 2, 8, 17, 11, 3, 7, 6, 3, 25, 46};
  std::deque<int> AbilityCardPull = std::deque<int>(kFirstCardPulls.begin(), kFirstCardPulls.end());
  std::deque<GearPull> UpgradeGearPull{{1, E_GearType::Drone},  {3, E_GearType::Saw},    {1, E_GearType::Saw},
                                       {1, E_GearType::Slicer}, {1, E_GearType::Drone},  {1, E_GearType::Hand},
                                       {2, E_GearType::UFO},    {1, E_GearType::Slicer}, {1, E_GearType::Drone}};

  // For the stage analytics: the last entry, the first since the last clear, and the entries since then.
  DateTime StageStartDate;
  DateTime StageStartDateBefroeClear;
  int StageTryCount = 0;
  DateTime LevelStartDate;
  DateTime LevelStartDateBefroeClear;
  int LevelTryCount = 0;
  std::int64_t TotalStageClearSecond = 0;
  std::int64_t TotalLevelClearSecond = 0;
  std::string FirstEcpm;

 private:
  std::int64_t uuid_ = 0;
};

}  // namespace scrapline
