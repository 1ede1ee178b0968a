#include "app/startup/online_steps.h"

#include "adapters/remote_config/vh_remote_prop.h"
#include "adapters/service_host.h"
#include "base/log.h"
#include "core/const.h"
#include "core/game_root.h"
#include "core/scene_names.h"
#include "engine/scene/scene.h"
#include "engine/tasks/guard.h"
#include "engine/tasks/waits.h"
#include "online/cloud/firebase_manager.h"
#include "online/cloud/version_number.h"
#include "platform/device/device.h"
#include "shell/popups/popup_manager.h"

namespace scrapline {
namespace {

constexpr Seconds kSdkWaitCap = 2s;
constexpr const char* kTargetVersionKey = "target_update_version";
constexpr const char* kPaidVersionKey = "update_reward_version";

// Whether `version` is `target` or later. A text that is no version pays for nothing.
bool IsPaidFor(const std::string& version, const std::string& target) {
  try {
    return !version.empty() && VersionNumber(version) >= VersionNumber(target);
  } catch (const std::invalid_argument&) {
    return false;
  }
}

SocialNetwork& Social() { return *GetServices().socialNetwork; }

// The version paid for is kept both in the save and in the preferences: the save makes the payment and its mark one
// write, which a kill or a failed save cannot split, and the preferences keep an older cloud copy from paying again.
// Whether it paid.
bool PayDueUpdateReward() {
  Preferences& preferences = Device::Current().GetPreferences();
  const std::string target = preferences.GetString(kTargetVersionKey);
  if (target.empty() || !IsPaidFor(Device::Current().Info().appVersion, target)) return false;
  UserData& record = GameRoot::UDS().GetUD();
  if (IsPaidFor(record.UpdateRewardVersion, target) || IsPaidFor(preferences.GetString(kPaidVersionKey), target)) {
    return false;
  }
  GameRoot::UDS().AddItem(Const::UPDATE_REWARD_IDX);
  record.UpdateRewardVersion = target;
  // Marked in the preferences only once on the disk: a save that failed is made up for by the next start.
  bool saved = false;
  Guarded("saving the update reward", [&saved] { saved = GameRoot::UDS().SaveWithoutFail(); });
  if (saved) preferences.SetString(kPaidVersionKey, target);
  return true;
}

}  // namespace

Task<> InitPlugin() {
  try {
    const Task<DependencyStatus> initTask = CheckBackendDependencies();
    co_await WaitUntilOrTimeout([initTask] { return !initTask.IsRunning(); }, kSdkWaitCap);
    if (initTask.IsRunning()) {
      LogWarning("Firebase initialization timed out after 2 seconds");
    } else {
      FirebaseManager::Instance()->InitFirebase();
    }
  } catch (const std::exception& error) {
    LogError("Firebase initialization failed: {}", error.what());
  }
}

Task<> FetchRemoteConfig() {
  const Task<> remoteTask = VhRemoteProp::FetchRemote();
  co_await WaitUntilOrTimeout([remoteTask] { return !remoteTask.IsRunning(); }, kSdkWaitCap);
  if (remoteTask.IsRunning()) LogWarning("Remote config fetch timed out after 2 seconds");
}

void StartSocialNetwork() {
  if (Social().IsInitialized()) return Social().ActivateApp();
  const auto onComplete = [] {
    if (Social().IsInitialized()) Social().ActivateApp();
  };
  Social().Init(onComplete, [](bool isGameShown) { Time::SetScale(isGameShown ? GameRoot::UDS().GetGameSpeed() : 0); });
}

Task<> WaitForSocialNetwork() {
  co_await WaitUntilOrTimeout([] { return Social().IsInitialized(); }, kSdkWaitCap);
  if (!Social().IsInitialized()) LogWarning("Facebook SDK initialization timed out after 2 seconds");
}

// Paid here, before the update check names a newer version to come, but shown in the first lobby: a player still in
// the first game goes from here into the run, which the popup would cover.
void PayUpdateReward() {
  try {
    if (!PayDueUpdateReward()) return;
    auto shown = std::make_shared<bool>(false);
    Scene::Current().loaded.Connect({}, [shown](const std::string& scene) {
      if (scene != kLobbyScene || std::exchange(*shown, true)) return;
      PopupManager::Instance()->ShowRewardPopup(Const::UPDATE_REWARD_IDX, {});
    });
  } catch (const std::exception& error) {
    LogError("The update reward failed: {}", error.what());
  }
}

Task<> CheckForUpdate() {
  try {
    const Handle<FirebaseManager> cloud = FirebaseManager::Instance();
    if (!cloud->IsNeedUpdate()) co_return;
    Device::Current().GetPreferences().SetString(kTargetVersionKey, cloud->GetLiveVersion().value());
    const Completion<> closed;
    PopupManager::Instance()->ShowUpdate([closed] { closed.Set(); });
    co_await closed.Get();
  } catch (const std::exception& error) {
    LogError("Update check failed: {}", error.what());
  }
}

}  // namespace scrapline
