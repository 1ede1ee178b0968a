/*
 * Hands out the first free instance listed under a template key, and makes and lists a new one
 * when none is free. LoadObj makes one without listing it, so Get cannot find it later. No call
 * gives an object back: IsFree reads that from the object's own state at each search.
 */
#include "gameplay/pool/pool_manager.h"

#include <algorithm>

#include "base/work_profile.h"
#include "engine/scene/templates.h"
#include "engine/tasks/guard.h"

namespace scrapline {
namespace {

const WorkKind kGrowthWork("pool growth");

constexpr std::string_view kReservedMark = "DoNotUse";

bool IsFree(const Handle<GameObject>& instance) {
  return instance && !instance->ActiveSelf() && !instance->IsDoomed() &&
         instance->Name().find(kReservedMark) == std::string::npos;
}

}  // namespace

void PoolManager::Awake() {
  // A doomed pool no longer counts, so that the next one can take its place.
  if (instance_ && !instance_->Object().IsDoomed()) {
    Object().Destroy();
  } else {
    instance_ = this;
  }
}

GameObject& PoolManager::Get(std::string_view key, GameObject* parent) {
  const Instances& instances = InstancesOf(key);
  if (const auto free = std::find_if(instances.begin(), instances.end(), IsFree); free != instances.end())
    return **free;
  GameObject& made = LoadObj(key, parent);
  // Looked up again, since a Release of this key while the object was being made would leave the
  // reference above dangling.
  InstancesOf(key).emplace_back(made);
  return made;
}

Task<Handle<GameObject>> PoolManager::GetAsync(std::string key, Handle<GameObject> parent) {
  co_return Get(key, parent.Get());
}

GameObject& PoolManager::LoadObj(std::string_view key, GameObject* parent) {
  const WorkSpan span(kGrowthWork);
  return Templates::Instantiate(key, parent);
}

Task<Handle<GameObject>> PoolManager::LoadObjAsync(std::string key, Handle<GameObject> parent) {
  co_return LoadObj(key, parent.Get());
}

void PoolManager::Load(std::string_view key, bool instantiate) {
  if (key.empty()) return;
  Guarded("loading a pool", [&] {
    Instances& instances = InstancesOf(key);
    if (!instantiate) return;
    // Made inactive, or IsFree would take the new instance for one in use.
    instances.emplace_back(Templates::Instantiate(key, nullptr, [](GameObject& made) { made.SetActive(false); }));
  });
}

void PoolManager::Release(std::string_view key) { defaultPool_.erase(std::string(key)); }

PoolManager::Instances& PoolManager::InstancesOf(std::string_view key) {
  if (const auto known = defaultPool_.find(key); known != defaultPool_.end()) return known->second;
  // Checked before the entry is made, so that an unknown key leaves no empty list behind.
  if (!Templates::Has(key)) throw std::out_of_range("there is no template " + std::string(key));
  return defaultPool_[std::string(key)];
}

}  // namespace scrapline
