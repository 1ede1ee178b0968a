#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/templates.h"
#include "engine/tasks/signal.h"

namespace scrapline {

// A scene on its way in. It is built, asleep, in a coming frame, and takes over once it is allowed to.
class SceneLoad {
 public:
  // The progress of a load that only waits to be allowed in.
  static constexpr float kHeldProgress = 0.9F;

  float Progress() const { return done_ ? 1 : root_ ? kHeldProgress : 0; }
  bool IsDone() const { return done_; }
  void AllowActivation() { allowed_ = true; }

 private:
  friend class Scene;

  std::string name_;
  Handle<GameObject> root_;
  bool allowed_ = false;
  bool done_ = false;
};

// All objects of the current world, and which scene they make up. A scene is a template: its builder fills one root
// object. Loading one destroys every object that is not kept across scenes.
class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  static Scene& Current();

  // Empty before the first load.
  const std::string& Name() const { return name_; }

  // Switches at the start of the next frame. A later load replaces one under way; an unknown name throws.
  void Load(std::string name) { LoadInBackground(std::move(name))->AllowActivation(); }
  std::shared_ptr<SceneLoad> LoadInBackground(std::string name);

  // With the new scene's name, after its objects have woken and before they start.
  Signal<const std::string&> loaded;

  // The hidden parent of all top-level objects, for walking the whole hierarchy.
  GameObject& Top() { return top_; }
  // Changes whenever an object or component comes or goes, moves in the hierarchy or changes its activation.
  std::uint64_t HierarchyVersion() const { return hierarchyVersion_; }

 private:
  friend class Component;
  friend class GameObject;
  friend class Templates;
  friend class World;

  using Components = std::vector<Handle<Component>>;

  void NoteHierarchyChange() { ++hierarchyVersion_; }
  void AdvanceLoad();
  void Unload(const GameObject* successor);
  void StartNewComponents();
  void RunFixedUpdates();
  void RunUpdates();
  void RunLateUpdates();
  void RunStep(Components& list, void (Component::*step)(), bool Component::*wanted);
  void DestroyDoomed();
  void DestroyEverything();

  Templates templates_;
  GameObject top_{""};
  std::string name_;
  std::shared_ptr<SceneLoad> load_;
  Components starting_;
  Components fixedUpdating_;
  Components updating_;
  Components lateUpdating_;
  Components doomedComponents_;
  std::vector<Handle<GameObject>> doomedObjects_;
  // Emptied, for the memory of the last batch taken from the list of the same name.
  Components spareStarting_;
  Components spareDoomedComponents_;
  std::vector<Handle<GameObject>> spareDoomedObjects_;
  std::uint64_t hierarchyVersion_ = 0;
};

}  // namespace scrapline
