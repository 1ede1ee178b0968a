// FirebaseManager: the cloud copy of the save.
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "adapters/service_host.h"
#include "base/log.h"
#include "core/const.h"
#include "core/game_root.h"
#include "core/player/user_data_json.h"
#include "core/time_system.h"
#include "engine/localisation/localisation.h"
#include "online/cloud/firebase_manager.h"
#include "platform/device/crypto.h"
#include "platform/device/device.h"
#include "shell/popups/popup_manager.h"

namespace scrapline {
namespace {

// Any outcome other than Succeeded becomes false, so the caller cannot tell the kinds of failure
// apart.
auto AsYesOrNo(std::function<void(bool)> onEnd) {
  return [onEnd = std::move(onEnd)](Outcome outcome) { onEnd(outcome == Outcome::Succeeded); };
}

// The order matters: the save is written first and the file read afterwards, so that the copy
// holds the present state and not that of the last save.
FirebaseUserData CopyOfLocalSave(const std::string& userId) {
  GameRoot::UDS().CheckRandomSeed();
  GameRoot::UDS().SaveWithoutFail();
  const std::string contents = Device::Current().GetSaveFile().ReadRaw();
  // The same contents go in twice, raw and as Base64. The user id is what TryRestore later
  // compares to tell whose copy it is.
  return {contents, TimeSystem::GetCurTime().Ticks(), userId, ToBase64(contents)};
}

std::optional<std::int64_t> SaveDateOf(const DocumentSnapshot& snapshot) {
  // Tested before the fields, so that a failed read is not taken for the 0 that means there is no
  // copy.
  if (snapshot.failed) return std::nullopt;
  if (!snapshot.fields) return 0;
  try {
    // A copy without a date is still a copy.
    const std::int64_t ticks = FirebaseUserData::From(DocumentFields(*snapshot.fields)).saveDate;
    // Passing on a date of 0 would tell the caller that no copy exists, so 0 and negative dates
    // become nothing.
    return ticks > 0 ? std::optional(ticks) : std::nullopt;
  } catch (const std::exception& failure) {
    LogWarning("The cloud copy cannot be read: {}", failure.what());
    return std::nullopt;
  }
}

// Absent members read as a new player's. An older version's copy may lack some, but never those of its progress.
void CheckCopy(const nlohmann::json& contents) {
  CheckSaveContents(contents);
  // A copy without the user record throws here and is refused like one that lacks a member.
  const nlohmann::json& record = contents.at(Const::ES3_USER_DATA_KEY);
  for (const std::string member : {"Chapter", "GameRecordMap", "Inventory", "Gears", "AbilityCardList"}) {
    // Only presence counts: an empty list passes, as a player may own nothing of a kind.
    if (!record.contains(member)) throw std::invalid_argument("UserData." + member + " is missing");
  }
}

// The store checks the copy before it touches anything, and then replaces file and cache together. A copy that
// another player put in this one's place is refused like a broken one.
bool TryRestore(const nlohmann::json& fields, const std::string& userId) {
  try {
    const FirebaseUserData copy = FirebaseUserData::From(DocumentFields(fields));
    // Compared before Restore is called, so that another account's copy never reaches the save
    // file.
    if (copy.userid != userId) throw std::invalid_argument("the copy belongs to another account");
    Device::Current().GetSaveFile().Restore(copy.SaveContents(), CheckCopy);
    return true;
  } catch (const std::exception& failure) {
    // DownLoadData does not answer its caller after this failure, so the loading indicator has to
    // be taken down here, before the alert.
    PopupManager::Instance()->HideLoading();
    PopupManager::Instance()->ShowAlert(Translate("Popup/Popup_SaveData_Load_Fail") + "\n" + failure.what(), {}, true);
    return false;
  }
}

}  // namespace

// Needs both a signed-in user and a started backend. Callers that get a path may therefore use db_
// without a test of their own. The document is named after the user id, which gives each account
// one copy, and a new upload goes to the same place.
std::optional<DocumentPath> FirebaseManager::OwnDocument() const {
  const std::optional<CloudUser>& user = GameRoot::PLP().FUser();
  if (!user || !db_) return std::nullopt;
  return DocumentPath{collectionPath, user->userId};
}

void FirebaseManager::UploadUserData(std::function<void(bool)> onEnd) {
  const std::optional<DocumentPath> path = OwnDocument();
  if (!path) return onEnd(false);
  try {
    // The callback is copied here, not moved, because the catch block still needs it if making the
    // copy throws.
    db_->Write(*path, CopyOfLocalSave(path->name).ToFields(), OnMainThread(this, AsYesOrNo(onEnd)));
  } catch (const std::exception& failure) {
    LogError("The save could not be uploaded: {}", failure.what());
    onEnd(false);
  }
}

void FirebaseManager::GetSaveDate(std::function<void(std::optional<std::int64_t>)> onEnd) {
  const std::optional<DocumentPath> path = OwnDocument();
  if (!path) return onEnd(0);
  db_->Read(*path, OnMainThread(this, [onEnd](const DocumentSnapshot& snapshot) { onEnd(SaveDateOf(snapshot)); }));
}

void FirebaseManager::DownLoadData(std::function<void(bool)> onEnd) {
  const std::optional<DocumentPath> path = OwnDocument();
  if (!path) return onEnd(false);
  // The user id is taken when the read is asked for, so the copy is checked against the account
  // that asked, even if the signed-in user changes before the answer comes.
  const auto onRead = [onEnd, userId = path->name](const DocumentSnapshot& snapshot) {
    // Without fields there is nothing to restore, and the local save has not been touched yet.
    if (!snapshot.fields) return onEnd(false);
    if (!TryRestore(*snapshot.fields, userId)) return;
    // Saving goes off before the load, so that the state from before the download cannot be
    // written over the restored file. The callback comes last, when the new record is in place.
    GameRoot::UDS().AutoSaveEnable(false);
    GameRoot::UDS().Load();
    onEnd(true);
  };
  db_->Read(*path, OnMainThread(this, onRead));
}

void FirebaseManager::DeleteData(std::function<void(bool)> onEnd) {
  const std::optional<DocumentPath> path = OwnDocument();
  if (!path) return onEnd(false);
  db_->Delete(*path, OnMainThread(this, AsYesOrNo(std::move(onEnd))));
}

}  // namespace scrapline
