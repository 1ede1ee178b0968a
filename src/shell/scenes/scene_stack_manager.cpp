/*
 * Loads scenes by name and keeps the pushed names as a stack. Loading without `push` leaves the
 * stack as it was, and PopScene both removes the last name and loads it.
 */
#include "shell/scenes/scene_stack_manager.h"

#include "base/log.h"
#include "engine/scene/scene.h"

namespace scrapline {

void SceneStackManager::PushScene(const std::string& sceneName, bool push) {
  Scene::Current().Load(sceneName);
  if (!push) return;
  sceneStack_.push_back(sceneName);
  LogInfo("{} is save pushed", sceneName);
}

void SceneStackManager::PopScene() {
  if (IsEmpty()) throw std::out_of_range("the scene stack is empty");
  std::string top = std::move(sceneStack_.back());
  sceneStack_.pop_back();
  Scene::Current().Load(std::move(top));
}

}  // namespace scrapline
