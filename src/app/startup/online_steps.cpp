#include "app/startup/online_steps.h"

#include "adapters/remote_config/vh_remote_prop.h"
#include "adapters/service_host.h"
#include "base/log.h"
#include "core/game_root.h"
#include "engine/tasks/waits.h"
#include "online/cloud/firebase_manager.h"
#include "platform/device/device.h"
#include "shell/popups/popup_manager.h"

namespace scrapline {
namespace {

constexpr Seconds kSdkWaitCap = 2s;

SocialNetwork& Social() { return *GetServices().socialNetwork; }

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

Task<> CheckForUpdate() {
  try {
    const Handle<FirebaseManager> cloud = FirebaseManager::Instance();
    if (!cloud->IsNeedUpdate()) co_return;
    Device::Current().GetPreferences().SetString("target_update_version", cloud->GetLiveVersion().value());
    const Completion<> closed;
    PopupManager::Instance()->ShowUpdate([closed] { closed.Set(); });
    co_await closed.Get();
  } catch (const std::exception& error) {
    LogError("Update check failed: {}", error.what());
  }
}

}  // namespace scrapline
