#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/game_object.h"
#include "engine/tasks/task.h"

namespace scrapline {

// The builders of the current world by asset key: popups, gears, pooled objects and whole scenes alike.
class Templates {
 public:
  // Replaces a builder that the key had.
  static void Register(std::string key, Builder build);
  static bool Has(std::string_view key);
  static std::vector<std::string> Keys();
  // An unknown key throws std::out_of_range.
  static const Builder& Find(std::string_view key);

  // Builds an object named after the key. It wakes at once if the builder leaves it active and its parent is; `adjust`
  // runs just before that.
  static GameObject& Instantiate(std::string_view key, GameObject* parent = nullptr, const Builder& adjust = {});

  // The same, a frame later. It is cancelled when a parent was given and has been destroyed by then.
  static Task<Handle<GameObject>> InstantiateAsync(std::string key, Handle<GameObject> parent = {});

 private:
  friend class Scene;

  static GameObject& InstantiateHeld(std::string_view key, GameObject* parent, const Builder& adjust);

  std::map<std::string, Builder, std::less<>> builders_;
};

}  // namespace scrapline
