#pragma once

#include <functional>

#include "base/seconds.h"
#include "engine/scene/singleton.h"
#include "engine/tasks/task.h"

namespace scrapline {

// Looks after the app's life outside any one screen: it saves every minute, on quitting and on going to the background,
// tells the player when a save fails, answers the back key, and on going to the background also sends a heart beat and
// schedules a week of notifications. Every step logs its own failures.
//
// The save on going to the background is there because a phone ends an app in the background without notice: what a
// run had charged and what the lobby had paid out since the last save would be gone. It leaves the minute's round
// where it was. Returning does not save.
class EtcManager : public Singleton<EtcManager> {
 public:
  static constexpr Seconds AUTO_SAVE_INTERVAL = 60s;  // of real time
  // The alert for a save that failed.
  static constexpr const char* kSaveFailedTerm = "AlertMsg/Msg_Save_Failed";

  void Init();

  // Runs first on every pause (true) and resume (false).
  void SetOnPause(std::function<void(bool)> onPause) { onPause_ = std::move(onPause); }

  void SaveGameDataSync();
  // Takes the record's image now, and writes it on a worker thread.
  Task<> SaveGameDataAsync();

  // Leaves the screen without ending the app.
  static Task<> QuitAndroid();

  void CheckHeartBeatLog() const;
  static void RequestPush();
  static void ClearPush();

 protected:
  void Awake() override;

 private:
  void Update() override;
  void TellOfFailedSave();
  void OnApplicationPause(bool paused);
  void OnBackKey();
  Task<> WaitBackKey();

  std::function<void(bool)> onPause_;
  bool isWaitBackKeyDelay_ = false;
  bool isSaving_ = false;
  Seconds lastSaveTime_{};  // real time
  Seconds logStageTime_{};  // game time since the start or the last return
};

}  // namespace scrapline
