#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/tasks/task.h"

namespace scrapline {

// The game scene's pool of objects, by template key. An instance is in use while it is active: deactivate it to give
// it back. One whose name contains "DoNotUse" is passed over.
//
// Objects are handed over as they are. A reused one is inactive, and where and under the parent it was left; a new one
// is as its template made it, under the given parent. Place and activate it before the next wait.
class PoolManager : public Component {
 public:
  // Empty outside the game scene.
  static Handle<PoolManager> Instance() { return instance_; }

  // A key without a template throws. Templates are code and need no loading, so the awaitable forms never wait.
  GameObject& Get(std::string_view key, GameObject* parent = nullptr);
  Task<Handle<GameObject>> GetAsync(std::string key, Handle<GameObject> parent = {});

  // A new instance that the pool will not hand out again.
  GameObject& LoadObj(std::string_view key, GameObject* parent = nullptr);
  Task<Handle<GameObject>> LoadObjAsync(std::string key, Handle<GameObject> parent = {});

  // Makes the key ready, with one free instance if asked. A failure is logged.
  void Load(std::string_view key, bool instantiate = false);

  // These forget instances without destroying them.
  void Release(std::string_view key);
  void ReleaseAll() { defaultPool_.clear(); }

 protected:
  void Awake() override;

 private:
  using Instances = std::vector<Handle<GameObject>>;

  Instances& InstancesOf(std::string_view key);

  static inline Handle<PoolManager> instance_;

  std::map<std::string, Instances, std::less<>> defaultPool_;  // each key's instances in the order they were made
};

// Throws outside the game scene.
inline PoolManager& Pool() { return *PoolManager::Instance(); }

}  // namespace scrapline
