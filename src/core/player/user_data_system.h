#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "core/player/item_changed_action_manager.h"
#include "core/player/user_data.h"
#include "data/tables.h"
#include "engine/tasks/signal.h"

namespace scrapline {

// The gateway to the save record, reached as GameRoot::UDS(). Everything but Load needs a loaded record and throws
// without one. Nothing saves unless it says so. Main thread only, except Save.
class UserDataSystem {
 public:
  // The terms of the alerts that TakeLoadNotice calls for.
  static constexpr const char* kLostSaveTerm = "AlertMsg/Msg_Save_Unreadable";
  static constexpr const char* kOlderSaveTerm = "AlertMsg/Msg_Save_Older";
  static constexpr const char* kMissingSaveTerm = "AlertMsg/Msg_Save_Missing";
  static constexpr const char* kUnopenableSaveTerm = "AlertMsg/Msg_Save_Unopenable";

  // --- Loading and saving

  // Makes the stored record live, or its backup, or else a new player's. Failures are logged, never thrown: a new
  // player's record stands even when it cannot be written.
  void Load();
  // Once after a load that the player should be told of, the term of the alert: a save was found and a new player
  // started, an older save was loaded in place of the last one (which was bad, or missing), or the save could not be
  // opened and is kept. Else null.
  const char* TakeLoadNotice() { return std::exchange(loadNotice_, nullptr); }

  // Puts the record into the store's cache and, `withFile`, writes the file; the store's failures are thrown.
  // The answer is false when the save was not made now. It is dropped while saving is off or the root is not
  // initialised. In a frame that has had a save it is held back, and made once for all such calls at the end of the
  // frame (SaveHeldBack), so that what changed after the frame's first save still reaches the file.
  // Called from another thread, it waits for the main thread to do it at the start of the next frame.
  bool Save(bool withFile);
  // Save(true) even when this frame has had one: for quitting and uploading, which no later save makes up for.
  bool SaveWithoutFail();
  // Makes the save that this frame held back, if any. The root calls it once a frame, after the late updates.
  void SaveHeldBack();
  // Off, it also forgets a save held back in this frame.
  void AutoSaveEnable(bool enable) {
    saveEnable_ = enable;
    if (!enable) heldBackSave_.reset();
  }

  UserData& GetUD();
  const UserData& GetUD() const;

  // --- Items. Counts are whole numbers, and may go below 0.

  // Energy and keys include their daily refill.
  BigNumber GetItemCount(E_ItemType type);
  void AddItem(E_ItemType type, BigNumber count);
  void AddItem(const RewardData& data) { AddItem(data.type, data.amount); }
  void AddItem(int rewardIdx) { AddItem(RewardData::RewardDataMap[rewardIdx]); }
  // Does nothing for None.
  void SubItem(E_ItemType type, BigNumber count);
  // Calls no listener.
  void ClearItem(E_ItemType type) { GetUD().Inventory.erase(type); }

  ItemChangedActionManager ICAMng;

  // --- Progress

  // Created when missing.
  GameRecord& GetGameRecord(E_GameMode mode) { return GetUD().GameRecordMap[mode]; }
  int GetChapter() const { return GetUD().Chapter; }
  // The number of levels completed.
  int GetStagePoint();
  // Pays the entry, counts the try and saves.
  void EnterGame(E_GameMode mode, int stage, bool isFree);
  // Records the live run's result: a win earns blocks; progress moves only once they are charged. The result is
  // reported by ReportClear.
  E_ClearType ClearGame(bool isWin);
  // Reports the live run's result, with its tries and the seconds since its entry, and saves them to the cache alone.
  // Nothing between the two calls may move the progress.
  void ReportClear(bool isWin);
  // Trades 20 charged blocks for the next level. After the table's last level, progress stays on it.
  void CheckStageComplete();
  bool IsClearStage(bool isWin);

  bool IsFirstGame() const { return GetUD().IsFirstGame; }
  bool IsFirstPressMachine() const { return GetUD().IsFirstPressMachine; }
  // The time scale to return to after a pause.
  float GetGameSpeed() const;
  void SetGameSpeedUp(bool speedUp);
  void ToggleGameSpeed();

  // --- Gears

  int GetGearLevel(E_GearType type) const;
  int GetGearChipCount(E_GearType type) const;
  // True when the chip raised the level.
  bool AddGearChip(E_GearType type);
  void LevelUpGear(E_GearType type);
  // The share that the gear's level adds to its damage, or takes off its delay.
  float GetGearValue(E_GearType type) const;

  // Spare uses: the presses that the player holds.
  int GetGearItemCount(E_GearType type) const;
  void AddGearItemCount(E_GearType type, int count) { GetUD().GearItems[type] += count; }
  void SubGearItemCount(E_GearType type, int count);

  int GetPressChargePoint() const { return GetUD().PressChargePoint; }
  void AddPressChargePoint(int amount);
  // The listener gets the points just added, not the total.
  Subscription OnPressChargePointChanged(Tether owner, std::function<void(int)> listener);

  // --- Ability cards

  // True when the card's level rose. The first copy is the card itself, whatever `amount` says.
  bool AddAbilityCard(int cardIndex, int amount);
  // Null when not owned; good until the next card is added.
  AbilityCardRecord* GetAbilityCard(int dataIdx);
  bool IsHaveAbilityCard(int dataIdx) { return GetAbilityCard(dataIdx) != nullptr; }
  // 0 for null.
  float GetAbilityCardValue(const AbilityCardRecord* record) const;
  float GetAbilityCardValueSum(E_SkillType type) const;

  // --- Seeds of the draws. A cloud copy carries the next ones, so restoring it does not draw anew.

  int GetRandomSeed();
  void CheckRandomSeed();

  // --- Ads and counters

  int GetTodayAdWatchCount(E_AdType type) const;
  // Also holds off the next interstitial ad.
  void AddAdWatchCount(E_AdType type);
  // Null before the first payout.
  const AdRewardRecord* GetAdRewardRecord(E_AdReward adType) const;
  int GetAdRewardCount(E_AdReward type, E_ResetType resetType) const;
  void AddAdRewardRecord(E_AdReward type, E_ResetType resetType);

  int GetRecordCount(E_RecordCountKeys key) const;
  void AddRecordCount(E_RecordCountKeys key, int count) { GetUD().CountRecordMap[key] += count; }

  // Nothing on sale removes the ads or lowers the prices.
  bool IsSkipAds() const { return false; }
  bool IsCrystalUser() const { return false; }

 private:
  void LoadOrCreate();
  void CreateNewPlayer();
  void SendLaunch(bool isNewPlayer) const;
  bool SaveIfAllowed(bool withFile);
  void Store(bool withFile) const;
  BigNumber Refilled(BigNumber stored, E_GameMode mode, int cap);
  void CompleteStage(const StageData& stage);

  std::optional<UserData> userData_;
  std::optional<std::int64_t> lastSaveFrame_;
  std::optional<bool> heldBackSave_;  // with the file
  bool saveEnable_ = true;
  const char* loadNotice_ = nullptr;
  Signal<int> pressChargePointChanged_;
};

}  // namespace scrapline
