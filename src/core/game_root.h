#pragma once

#include "adapters/analytics/vh_analytics_prop.h"
#include "adapters/login/vh_platform_login_prop.h"
#include "adapters/offer_wall/vh_tapjoy_prop.h"
#include "core/player/user_data_system.h"
#include "engine/scene/singleton.h"

namespace scrapline {

// The root object: it owns the player's data and the service adapters, and lives across scenes. The first use of a
// shortcut creates it, but there is no save record before Init.
class GameRoot final : public Singleton<GameRoot> {
 public:
  static UserDataSystem& UDS() { return Instance()->UserDataSys; }
  static VhAnalyticsProp& VAP() { return Instance()->AnalyticsProp; }
  static VhTapjoyProp& VTJ() { return Instance()->TapjoyProp; }
  static VhPlatformLoginProp& PLP() { return Instance()->LoginProp; }

  GameRoot();

  // Loads the save record, or creates one, on every call; the first also restores the last sign-in.
  // The tables must be loaded.
  void Init();
  // Before it, saves are dropped and events with default parameters wait.
  bool IsInit() const { return isInit_; }

  E_GameMode GetSelectedGameMode() const { return currGameMode; }
  int GetSelectedGameStage() const { return currGameStage; }
  void SetSelectGameMode(E_GameMode mode, int stage);

  UserDataSystem UserDataSys;
  VhAnalyticsProp AnalyticsProp;
  VhTapjoyProp TapjoyProp;
  VhPlatformLoginProp LoginProp;

  // Of the run being entered or played.
  E_GameMode currGameMode = E_GameMode::Stage;
  int currGameStage = 1;

  bool SkipFrontStepOneTimeEvent = false;
  bool IsShowMiningReward = false;
  bool IgnoreSkipAdCondition = false;

 private:
  void Awake() override;
  void Update() override { LoginProp.Update(); }
  void LateUpdate() override { UserDataSys.SaveHeldBack(); }

  bool isInit_ = false;
};

}  // namespace scrapline
