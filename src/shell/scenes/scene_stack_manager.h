#pragma once

#include <string>
#include <vector>

#include "core/scene_names.h"
#include "engine/scene/singleton.h"

namespace scrapline {

// Switches scenes, from the next frame on, and remembers the names that were pushed.
class SceneStackManager : public Singleton<SceneStackManager> {
 public:
  void PushScene(const std::string& sceneName, bool push);
  // Loads the scene that was pushed last, which is usually the present one. Throws when the stack is empty.
  void PopScene();
  bool IsEmpty() const { return sceneStack_.empty(); }
  void Clear() { sceneStack_.clear(); }

 private:
  std::vector<std::string> sceneStack_;
};

}  // namespace scrapline
