#include "core/game_root.h"

namespace scrapline {

void GameRoot::Init() {
  UserDataSys.Load();
  isInit_ = true;
}

void GameRoot::SetSelectGameMode(E_GameMode mode, int stage) {
  currGameMode = mode;
  currGameStage = stage;
}

}  // namespace scrapline
