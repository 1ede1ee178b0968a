// UserDataSystem: loading, saving and items.
#include "core/player/user_data_system.h"

#include <nlohmann/json.hpp>

#include "base/log.h"
#include "core/component_extensions.h"
#include "core/const.h"
#include "core/game_root.h"
#include "core/player/user_data_json.h"
#include "core/rules/balancing.h"
#include "core/time_system.h"
#include "engine/tasks/time.h"
#include "engine/tasks/workers.h"
#include "platform/device/device.h"

namespace scrapline {
namespace {

constexpr int kStartingCoins = 250;
constexpr int kStartingPresses = 3;

SaveFileStore& SaveFile() { return Device::Current().GetSaveFile(); }

// Null means that the player needs no alert. The terms are constants, so loadNotice_ can keep the
// pointer.
const char* NoticeOf(SaveFileStore::LoadResult result) {
  using enum SaveFileStore::LoadResult;
  switch (result) {
    case Unreadable:
      return UserDataSystem::kLostSaveTerm;
    case LoadedOlder:
      return UserDataSystem::kOlderSaveTerm;
    case LoadedBackup:
      return UserDataSystem::kMissingSaveTerm;
    case Unopenable:
      return UserDataSystem::kUnopenableSaveTerm;
    default:
      return nullptr;
  }
}

}  // namespace

const UserData& UserDataSystem::GetUD() const {
  if (!userData_) throw std::logic_error("the save record has not been loaded");
  return *userData_;
}

UserData& UserDataSystem::GetUD() { return const_cast<UserData&>(std::as_const(*this).GetUD()); }

void UserDataSystem::Load() {
  Guarded("loading the save", [this] { LoadOrCreate(); });
}

void UserDataSystem::LoadOrCreate() {
  const SaveFileStore::LoadResult result = SaveFile().Load(CheckSaveContents);
  // A file that cannot be opened is no loss while the store still holds a record under the key,
  // since that one can be read below.
  const bool isLost = result == SaveFileStore::LoadResult::Unreadable ||
                      (result == SaveFileStore::LoadResult::Unopenable && !SaveFile().Has(Const::ES3_USER_DATA_KEY));
  // Better the record in hand than a new one.
  if (isLost && userData_) return;
  // Set before the record is read or made, so the notice stays even if a later step throws.
  if (const char* notice = NoticeOf(result)) loadNotice_ = notice;
  Const::IsNewUser = !SaveFile().Has(Const::ES3_USER_DATA_KEY);
  if (Const::IsNewUser) {
    CreateNewPlayer();
    Const::SendLog("install", {}, false);
  } else {
    // The parse finishes before the assignment, so if it throws, the record in hand stays.
    userData_ = UserDataFromJson(SaveFile().Get(Const::ES3_USER_DATA_KEY));
  }
  SendLaunch(Const::IsNewUser);
  userData_->CheckAddedData();
}

void UserDataSystem::CreateNewPlayer() {
  // Must come first: AddItem and AddGearItemCount reach the record through GetUD, which throws
  // while there is none.
  UserData& record = userData_.emplace();
  record.CreatedVersion = Device::Current().Info().appVersion;
  record.CreatedAt = TimeSystem::GetCurTime();
  record.SetUUID(Const::GetUUID());
  AddItem(E_ItemType::Coin_A, kStartingCoins);
  AddGearItemCount(E_GearType::PressMachine, kStartingPresses);
  try {
    // Goes past Save, which would refuse while the root is not initialised and hold the save back
    // in a frame that has had one.
    Store(true);
  } catch (const std::exception& error) {
    // The player is told of the failed save, and the next one tries again.
    LogError("The new player's save could not be written: {}", error.what());
  }
}

void UserDataSystem::SendLaunch(bool isNewPlayer) const {
  VhParameters parameters{{"ads_count", GetRecordCount(E_RecordCountKeys::AdWatchCount)},
                          {"inapp_count", GetRecordCount(E_RecordCountKeys::BuyInAppCountTotal)}};
  if (isNewPlayer) parameters.insert(parameters.end(), {{"chapter", 0}, {"stage", 0}, {"lv", 0}});
  parameters.emplace_back("no_ads", IsSkipAds() ? 1 : 0);
  Const::SendLog("launch", std::move(parameters), !isNewPlayer, !isNewPlayer);
}

bool UserDataSystem::Save(bool withFile) {
  if (!IsMainThread()) {
    bool saved = false;
    // Call waits for the result, so capturing the locals by reference is sound. The inner Save
    // runs on the main thread and goes on to the checks below.
    Workers::Current().Call([&] { saved = Save(withFile); });
    return saved;
  }
  // Before the first save lastSaveFrame_ is empty, which equals no frame number, so that save goes
  // through.
  if (lastSaveFrame_ != Time::Frame()) return SaveIfAllowed(withFile);
  // One request for the file is enough for the whole frame: after the frame's first save,
  // Save(false), Save(true) and Save(false) leave true here, and the file is written once.
  if (saveEnable_) heldBackSave_ = heldBackSave_.value_or(false) || withFile;
  return false;
}

bool UserDataSystem::SaveWithoutFail() { return SaveIfAllowed(true); }

void UserDataSystem::SaveHeldBack() {
  if (const std::optional<bool> withFile = heldBackSave_) SaveIfAllowed(*withFile);
}

bool UserDataSystem::SaveIfAllowed(bool withFile) {
  if (!saveEnable_ || !GameRoot::Instance()->IsInit()) return false;
  // Taken first: a store that fails is not tried again every frame, but at the next save.
  if (withFile || heldBackSave_ == false) heldBackSave_.reset();
  Store(withFile);
  // Marked after the store, so when Store throws, another Save in the same frame is tried at once
  // instead of being held back.
  lastSaveFrame_ = Time::Frame();
  return true;
}

void UserDataSystem::Store(bool withFile) const {
  // Replaces the whole record in the cache. If Write then throws, the cache already has the new
  // state.
  SaveFile().Put(Const::ES3_USER_DATA_KEY, UserDataToJson(GetUD()));
  if (withFile) SaveFile().Write();
}

BigNumber UserDataSystem::GetItemCount(E_ItemType type) {
  const auto& inventory = GetUD().Inventory;
  // Looks before reading, so that asking for a count adds no entry to the inventory. For energy
  // and keys, GetGameRecord may still add the mode's record.
  const BigNumber stored = inventory.contains(type) ? inventory.at(type).Truncated() : 0;
  if (type == E_ItemType::Energy) return Refilled(stored, E_GameMode::Stage, Balancing::GetMaxEnergy());
  for (const E_GameMode mode :
       {E_GameMode::Dungeon_A, E_GameMode::Dungeon_B, E_GameMode::Dungeon_C, E_GameMode::Dungeon_D}) {
    if (type == ComponentExtensions::GetEnterItemType(mode)) return Refilled(stored, mode, Const::MAX_KEY_DUNGEON);
  }
  return stored;
}

// The refill is only read here. It is stored by the next change of the count, and an entry then marks the day as had.
BigNumber UserDataSystem::Refilled(BigNumber stored, E_GameMode mode, int cap) {
  const DateTime entered = GetGameRecord(mode).EnterDate;
  if (entered == DateTime::Min()) return cap;
  // With a cap of 5 and the last entry yesterday, 2 reads as 5 and 8 stays 8. After an entry
  // today, 2 reads as 2.
  return stored < cap && !Const::IsAlreadyDoToday(entered) ? cap : stored;
}

void UserDataSystem::AddItem(E_ItemType type, BigNumber count) {
  // Built on the refilled count: with 2 stored, a cap of 5 and a refill due from yesterday's
  // entry, adding 1 stores 6, not 3.
  const BigNumber total = (GetItemCount(type) + count).Truncated();
  GetUD().Inventory[type] = total;
  // Called after the count is stored, so a listener that asks for it sees the new total.
  ICAMng.InvokeOnItemChangedActions(type, total);
}

void UserDataSystem::SubItem(E_ItemType type, BigNumber count) {
  if (type != E_ItemType::None) AddItem(type, -count);
}

}  // namespace scrapline
