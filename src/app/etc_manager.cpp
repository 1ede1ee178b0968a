/*
 * Does the housekeeping that belongs to no screen, driven by the frame's Update and by the world's
 * pause and quit signals. A synchronous save serves the moments when the app may end, and one that
 * writes on a worker serves the rounds during play. Both wait until the game root has a record.
 * Leaving the app schedules notifications and returning cancels them, so sets from several pauses
 * do not pile up.
 */
#include "app/etc_manager.h"

#include "base/log.h"
#include "core/const.h"
#include "core/game_root.h"
#include "core/scene_names.h"
#include "core/time_system.h"
#include "engine/localisation/localisation.h"
#include "engine/scene/world.h"
#include "engine/tasks/waits.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/run/run_screens.h"
#include "platform/device/device.h"
#include "shell/popups/popup_manager.h"
#include "shell/scenes/scene_stack_manager.h"

namespace scrapline {
namespace {

constexpr Seconds kBackKeyPause = 750ms;
constexpr Seconds kShortestHeartBeat = 10s;
constexpr int kFramesBeforeLeaving = 8;
constexpr int kDaysOfNotifications = 7;

Seconds RealNow() { return Seconds(Time::RealNow()); }
bool HasRecord() { return GameRoot::Instance()->IsInit(); }

// `day` counts from the next daily reset.
LocalNotification NotificationFor(int day, int welcomeRewardsTaken) {
  // With one welcome reward taken, the first notification speaks of day 2; with two taken, the
  // second one speaks of day 3. The others use the normal text.
  std::string_view topic = "Normal";
  std::string_view picture = "push_3.jpg";
  if (day == 0 && welcomeRewardsTaken == 1) {
    topic = "Reward_Day_2";
    picture = "push_1.jpg";
  } else if (day == 1 && welcomeRewardsTaken == 2) {
    topic = "Reward_Day_3";
    picture = "push_2.jpg";
  }
  const std::string text = Translate(fmt::format("AlertMsg/Msg_Push_{}", topic));
  return {.title = Translate(fmt::format("AlertMsg/Title_Push_{}", topic)),
          .text = text,
          .summaryText = text,
          .picture = fmt::format("{}/{}", Device::Current().DataFolder(), picture),
          .showPictureWhenCollapsed = true,
          .smallIcon = "icon_0"};
}

}  // namespace

void EtcManager::Awake() {
  Singleton::Awake();
  // Connected here and not in Init, so pauses are heard before Init too; the parts that need a
  // record then stop at HasRecord.
  World::Current().applicationPaused.Connect(this, [this](bool paused) { OnApplicationPause(paused); });
}

void EtcManager::Init() {
  // Synchronous, because no frame follows a quit in which a worker's write could be awaited.
  World::Current().applicationQuitting.Connect(this, [this] { SaveGameDataSync(); });
  lastSaveTime_ = RealNow();
}

void EtcManager::Update() {
  try {
    logStageTime_ += Seconds(Time::Delta());
    // The time is renewed only when a save ends, so this calls again on each frame while one is
    // running or there is no record yet; the checks at the top of SaveGameDataAsync make those
    // calls return at once.
    if (RealNow() - lastSaveTime_ > AUTO_SAVE_INTERVAL) SaveGameDataAsync();
    TellOfFailedSave();
    if (Input::BackPressed() && !isWaitBackKeyDelay_) OnBackKey();
  } catch (const std::exception& error) {
    LogError("[EtcManager] Update 중 오류 발생: {}", error.what());
  }
}

// --- Saving

void EtcManager::SaveGameDataSync() {
  try {
    if (HasRecord()) GameRoot::UDS().SaveWithoutFail();
  } catch (const std::exception& error) {
    LogError("[EtcManager] 게임 데이터 동기 저장 중 오류 발생: {}", error.what());
  }
}

Task<> EtcManager::SaveGameDataAsync() {
  if (isSaving_ || !HasRecord()) co_return;
  isSaving_ = true;
  try {
    // Refused while saving is off or when this frame has saved already: the round then starts again, as after a save.
    if (GameRoot::UDS().Save(false)) {
      // The store outlives the workers, and drops an image that a later write has overtaken.
      SaveFileStore& store = Device::Current().GetSaveFile();
      // The capture takes the image here, before the worker starts; only the writing happens over
      // there.
      co_await RunOnWorker([&store, image = store.TakeImage()] { store.WriteImage(image); });
    }
  } catch (const std::exception& error) {
    LogError("[EtcManager] 게임 데이터 비동기 저장 중 오류 발생: {}", error.what());
    SaveGameDataSync();
  }
  // Reached after a failure too, since the catch lets nothing of the ordinary kind through. Were
  // the flag left set, no later round would save.
  isSaving_ = false;
  // The next round counts from the end of this one, so a write of 2 s puts the next save more than
  // 62 s after this one's start.
  lastSaveTime_ = RealNow();
}

// Once for each run of failed saves, whoever saved. It waits for the start to tell of its own troubles, and for
// another alert to be read, since either would replace it.
void EtcManager::TellOfFailedSave() {
  PopupManager& popups = *PopupManager::Instance();
  const bool isStarting = Scene::Current().Name() != kLobbyScene && !IsInGameScene();
  if (!HasRecord() || isStarting || popups.IsShowDialog("PopupAlert")) return;
  // Asked last, so that a failure is not taken while its alert could not be shown.
  if (Device::Current().GetSaveFile().TakeWriteFailure()) popups.ShowAlert(Translate(kSaveFailedTerm), {}, true);
}

// --- The back key

void EtcManager::OnBackKey() {
  // Not awaited: the pause runs on beside the code below, and until it ends Update ignores further
  // presses.
  WaitBackKey();
  PopupManager& popups = *PopupManager::Instance();
  // An open popup gets the key before the scene does, so one press does not also act on the screen
  // beneath it.
  if (!popups.IsEmpty()) {
    popups.CloseCurrentPopup(true);
  } else if (Scene::Current().Name() == kLobbyScene) {
    popups.ShowAlert(Translate("AlertMsg/Msg_Exit_Game"), QuitAndroid, false);
  } else if (IsInGameScene()) {
    Run().ui->OnClickExit();
  } else {
    SceneStackManager::Instance()->PopScene();
  }
}

Task<> EtcManager::WaitBackKey() {
  isWaitBackKeyDelay_ = true;
  // Counted in real time, so the key comes back even while the game's time scale is 0.
  co_await DelayReal(kBackKeyPause);
  isWaitBackKeyDelay_ = false;
}

Task<> EtcManager::QuitAndroid() {
  try {
    co_await DelayFrames(kFramesBeforeLeaving);
    Device::Current().GetWindow().Minimize();
  } catch (const std::exception& error) {
    LogError("[EtcManager] 안드로이드 종료 중 오류 발생: {}", error.what());
  }
}

// --- Going to the background, and returning

void EtcManager::OnApplicationPause(bool paused) {
  if (onPause_) onPause_(paused);
  if (!paused) {
    // The next heart beat then covers only the time since this return.
    logStageTime_ = {};
    ClearPush();
    return;
  }
  if (!HasRecord()) return;
  try {
    // If this throws, the notifications are skipped too, but the save below still runs.
    CheckHeartBeatLog();
    RequestPush();
  } catch (const std::exception& error) {
    LogError("[EtcManager] 앱 일시정지 중 저장 오류 발생: {}", error.what());
  }
  // Last, so that it holds the heart beat's count too; whatever failed above.
  SaveGameDataSync();
}

void EtcManager::CheckHeartBeatLog() const {
  if (logStageTime_ < kShortestHeartBeat) return;
  // Read before the addition, so the event carries the number of heart beats before this one.
  const int count = GameRoot::UDS().GetRecordCount(E_RecordCountKeys::HeartBeartCount);
  GameRoot::UDS().AddRecordCount(E_RecordCountKeys::HeartBeartCount, 1);
  const auto seconds = static_cast<std::int64_t>(logStageTime_.count());
  Const::SendLog("heart_beat", {{"time", seconds}, {"count", std::to_string(count)}, {"no_ads", 0}}, true);
}

void EtcManager::RequestPush() {
  try {
    const DateTime now = TimeSystem::GetCurTime();
    const DateTime first = Const::GetNextResetTime();
    // Day 0 is the next reset itself. Five hours before it, the delays run 5 h, 29 h and so on to
    // 149 h.
    for (int day = 0; day < kDaysOfNotifications; ++day) {
      LocalNotification notification = NotificationFor(day, GameRoot::UDS().GetUD().WelcomePackRewardIdx);
      notification.delay = first.AddDays(day) - now;
      // A reset time that is not ahead of now gets no notification.
      if (notification.delay > 0s) Device::Current().GetNotifications().Schedule(std::move(notification));
    }
  } catch (const std::exception& error) {
    LogError("[EtcManager] 푸시 알림 요청 중 오류 발생: {}", error.what());
  }
}

void EtcManager::ClearPush() {
  try {
    Device::Current().GetNotifications().CancelAll();
  } catch (const std::exception& error) {
    LogError("[EtcManager] 푸시 알림 초기화 중 오류 발생: {}", error.what());
  }
}

}  // namespace scrapline
