#pragma once

#include <map>
#include <string>

#include "engine/scene/singleton.h"
#include "engine/tasks/task.h"

namespace scrapline {

// Looks a template up once and makes copies of it on request. An unknown key throws, and nothing is held for it.
class CacheManager : public Singleton<CacheManager> {
 public:
  bool IsLoaded(const std::string& key) const { return defaultPrefabPool_.contains(key); }
  GameObject& Get(const std::string& key, GameObject* parent);
  Task<Handle<GameObject>> GetAsync(std::string key, Handle<GameObject> parent);
  void Release(const std::string& key) { defaultPrefabPool_.erase(key); }
  void ReleaseAll() { defaultPrefabPool_.clear(); }

 private:
  std::map<std::string, Builder> defaultPrefabPool_;
};

}  // namespace scrapline
