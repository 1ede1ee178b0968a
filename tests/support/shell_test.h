// A fixture for popups and screens.
#pragma once

#include "engine/drawing/camera.h"
#include "engine/ui/raycast.h"
#include "shell/atlas/atlas_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/shell_templates.h"
#include "support/game_test.h"

namespace scrapline {

// A new player, with the popup service and the atlases started.
class ShellTest : public GameTest {
 protected:
  explicit ShellTest(std::vector<std::string> settings = {}) : GameTest(std::move(settings)) {
    RegisterShellTemplates();
    Finish(Popups().Init());
    Finish(AtlasManager::Instance()->Init());
  }

  static PopupManager& Popups() { return *PopupManager::Instance(); }

  static std::vector<std::string> PopupNames() {
    std::vector<std::string> names;
    for (const PopupInfo& info : Popups().Popups()) names.push_back(info.GetPopupName());
    return names;
  }

  // Runs frames until the task has ended, and gives its result.
  template <class T>
  static T Finish(const Task<T>& task) {
    task.Observe();
    for (int frame = 0; frame < 6000 && task.IsRunning(); ++frame) StepFrames();
    return task.Result();
  }

  // A real pointer event at the object's middle, and a frame.
  static void Touch(InputEvent::Kind kind, const GameObject& object) {
    Input::Feed({kind, Camera::WorldToScreen(MiddleOf(object))});
    StepFrames();
  }

  static void Tap(const GameObject& object) {
    Touch(InputEvent::Kind::PointerDown, object);
    Touch(InputEvent::Kind::PointerUp, object);
  }

  // The first active object of that name.
  static void Tap(std::string_view name) {
    const GameObject* object = GameObject::Find(name);
    ASSERT_TRUE(object) << "nothing is called " << name;
    Tap(*object);
  }
};

}  // namespace scrapline
