/*
 * Brings together the templates of the other layers and the builders of the three scenes, each
 * under the name by which it is loaded. Application calls this before it loads the first scene.
 */
#include "app/scenes/scenes.h"

#include "app/scenes/root_scene.h"
#include "core/scene_names.h"
#include "engine/scene/templates.h"
#include "gameplay/scene/game_scene.h"
#include "online/screens/online_screens.h"
#include "screens/hud/building/hud_scene.h"
#include "screens/lobby/lobby_scene.h"
#include "screens/popups/online_popup_templates.h"
#include "screens/popups/settings_builders.h"
#include "shell/shell_templates.h"

namespace scrapline {

void RegisterAllTemplates() {
  RegisterShellTemplates();
  RegisterOnlineScreens();
  RegisterLobbyTemplates();
  RegisterSettingsTemplates();
  RegisterGameplayTemplates();
  RegisterHudTemplates();
  RegisterOnlinePopupTemplates();

  Templates::Register(kFirstScene, BuildFirstScene);
  // The lobby and the run get a RootScene, which sets the window's frame rate when it awakes; the
  // first scene has none.
  Templates::Register(kLobbyScene, [](GameObject& root) {
    root.AddComponent<RootScene>();
    BuildLobbyScene(root);
  });
  Templates::Register(kInGameScene, [](GameObject& root) {
    root.AddComponent<RootScene>();
    BuildRunWithHud(root);
  });
}

}  // namespace scrapline
