// A fixture for the whole lobby scene.
#pragma once

#include "core/scene_names.h"
#include "online/screens/online_screens.h"
#include "screens/lobby/lobby_scene.h"
#include "screens/lobby/stage/fragment_stage.h"
#include "screens/lobby/ui_lobby.h"
#include "screens/popups/settings_builders.h"
#include "support/shell_test.h"

namespace scrapline {

// A player who is past the tutorial. Set the record up, then call OpenLobby. The game scene is left empty.
class LobbySceneTest : public ShellTest {
 protected:
  LobbySceneTest() {
    RegisterOnlineScreens();
    RegisterLobbyTemplates();
    RegisterSettingsTemplates();
    Templates::Register(kLobbyScene, BuildLobbyScene);
    Templates::Register(kInGameScene, [](GameObject&) {});
    Record().IsFirstGame = false;
    Record().TutorialIdx = lobby_tutorial::kOver;
  }

  static void OpenLobby() {
    Scene::Current().Load(kLobbyScene);
    StepFor(1100ms);
  }

  static UI_Lobby& Lobby() { return *Handle(UI_Lobby::Find()); }
  static Fragment_Stage& StageTab() { return Lobby().fragmentStage->RequireComponent<Fragment_Stage>(); }

  // Chapter, stage and level.
  static std::array<int, 3> Progress() {
    const GameRecord& record = Player().GetGameRecord(E_GameMode::Stage);
    return {Record().Chapter, record.Stage, record.Level};
  }

  static bool CanTap(std::string_view name) {
    GameObject* object = GameObject::Find(name);
    return object && TapWouldReach(*object);
  }

  // Taps, and lets popups, tabs and pointers settle.
  static void Press(std::string_view name) {
    Tap(name);
    StepFor(1s);
  }

  static void Charge() {
    Tap("chargeButton");
    StepFor(3s);
  }
};

}  // namespace scrapline
