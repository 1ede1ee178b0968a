/*
 * Keeps the current world's builders by key and makes objects from them. An object is built held,
 * so nothing in it wakes while it is being filled; `Instantiate` then releases it, whereas `Scene`
 * holds a loaded root until the load is allowed.
 */
#include "engine/scene/templates.h"

#include <fmt/core.h>

#include "engine/scene/scene.h"
#include "engine/tasks/waits.h"

namespace scrapline {

void Templates::Register(std::string key, Builder build) {
  Scene::Current().templates_.builders_.insert_or_assign(std::move(key), std::move(build));
}

bool Templates::Has(std::string_view key) { return Scene::Current().templates_.builders_.contains(key); }

std::vector<std::string> Templates::Keys() {
  std::vector<std::string> keys;
  for (const auto& entry : Scene::Current().templates_.builders_) keys.push_back(entry.first);
  return keys;
}

GameObject& Templates::Instantiate(std::string_view key, GameObject* parent, const Builder& adjust) {
  GameObject& object = InstantiateHeld(key, parent, adjust);
  object.SetHeld(false);
  return object;
}

Task<Handle<GameObject>> Templates::InstantiateAsync(std::string key, Handle<GameObject> parent) {
  // Noted before the wait, since afterwards an empty handle could mean either no parent or a
  // destroyed one.
  const bool hadParent = static_cast<bool>(parent);
  co_await NextFrame();
  if (hadParent && !parent) throw TaskCancelled{};
  co_return Instantiate(key, parent.Get());
}

const Builder& Templates::Find(std::string_view key) {
  const auto& builders = Scene::Current().templates_.builders_;
  const auto entry = builders.find(key);
  if (entry == builders.end()) throw std::out_of_range(fmt::format("there is no asset with the key \"{}\"", key));
  return entry->second;
}

GameObject& Templates::InstantiateHeld(std::string_view key, GameObject* parent, const Builder& adjust) {
  // Looked up first, so an unknown key throws before any object exists. The map keeps this
  // reference valid while a builder registers other keys.
  const Builder& build = Find(key);
  return GameObject::BuildHeld(std::string(key), parent, [&](GameObject& object) {
    object.templateKey_ = key;
    build(object);
    // Runs last, so it can override what the builder set.
    if (adjust) adjust(object);
  });
}

}  // namespace scrapline
