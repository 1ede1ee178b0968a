/*
 * Starts the root object: Awake adds the child that receives attribution callbacks, and Init loads
 * the record before the first sign-in is restored.
 */
#include "core/game_root.h"

#include "adapters/attribution/appsflyer_callback.h"
#include "core/const.h"

namespace scrapline {

GameRoot::GameRoot() : LoginProp([](int length) { return Const::GenerateRandomString(length, true); }) {}

void GameRoot::Awake() {
  Singleton::Awake();
  Object().AddChild(AppsflyerCallback::kObjectName).AddComponent<AppsflyerCallback>();
}

void GameRoot::Init() {
  UserDataSys.Load();
  if (!isInit_) LoginProp.Init();
  // Set last, so when the first load or sign-in throws, saves and waiting events stay held back
  // and the next Init tries both again.
  isInit_ = true;
}

void GameRoot::SetSelectGameMode(E_GameMode mode, int stage) {
  currGameMode = mode;
  currGameStage = stage;
}

}  // namespace scrapline
