/*
 * Builds objects from templates, keeping each template under its key after the first lookup.
 */
#include "shell/atlas/cache_manager.h"

#include "engine/scene/templates.h"
#include "engine/tasks/waits.h"

namespace scrapline {

GameObject& CacheManager::Get(const std::string& key, GameObject* parent) {
  if (!IsLoaded(key)) defaultPrefabPool_.emplace(key, Templates::Find(key));
  return GameObject::Build(key, parent, defaultPrefabPool_.at(key));
}

Task<Handle<GameObject>> CacheManager::GetAsync(std::string key, Handle<GameObject> parent) {
  // Only a key not yet held costs a frame; otherwise the object is built without waiting.
  if (!IsLoaded(key)) co_await NextFrame();
  co_return Get(key, parent.Get());
}

}  // namespace scrapline
