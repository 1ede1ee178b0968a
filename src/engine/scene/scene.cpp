#include "engine/scene/scene.h"

#include <fmt/core.h>

#include "engine/tasks/scheduler.h"

namespace scrapline {
namespace {

// A destruction step may call a manager back to life; that one is then destroyed in the next round.
constexpr int kTeardownRounds = 8;

Scene* current = nullptr;

}  // namespace

Scene::Scene() {
  top_.activeInHierarchy_ = true;
  current = this;
}

Scene::~Scene() { current = nullptr; }

Scene& Scene::Current() {
  if (!current) throw std::logic_error("scene objects need a world");
  return *current;
}

std::shared_ptr<SceneLoad> Scene::LoadInBackground(std::string name) {
  if (!Templates::Has(name)) throw std::out_of_range(fmt::format("there is no scene named \"{}\"", name));
  if (load_ && load_->root_) load_->root_->Destroy();
  load_ = std::make_shared<SceneLoad>();
  load_->name_ = std::move(name);
  return load_;
}

void Scene::AdvanceLoad() {
  if (!load_) return;
  // Taken out first: a builder that throws ends the load, and the new scene may ask for another.
  const auto load = std::exchange(load_, nullptr);
  if (!load->root_) load->root_ = Templates::InstantiateHeld(load->name_, nullptr, {});
  if (!load->allowed_) {
    load_ = load;
    return;
  }
  Unload(load->root_.Get());
  name_ = load->name_;
  load->done_ = true;
  load->root_->SetHeld(false);
  loaded.Emit(name_);
}

void Scene::Unload(const GameObject* successor) {
  for (GameObject* object : top_.Children()) {
    if (!object->kept_ && object != successor) object->Destroy();
  }
  DestroyDoomed();
}

// Each batch is taken whole, and the list that takes its place has the memory of the last batch.
void Scene::StartNewComponents() {
  while (!starting_.empty()) {
    Components batch = std::exchange(starting_, std::move(spareStarting_));
    for (const auto& component : batch) {
      if (!component || !component->running_ || component->started_) continue;
      component->started_ = true;
      for (Components* list : {&fixedUpdating_, &updating_, &lateUpdating_}) list->push_back(component);
      component->RunGuarded(&Component::Start);
    }
    batch.clear();
    spareStarting_ = std::move(batch);
  }
}

void Scene::RunFixedUpdates() { RunStep(fixedUpdating_, &Component::FixedUpdate, &Component::wantsFixedUpdate_); }
void Scene::RunUpdates() { RunStep(updating_, &Component::Update, &Component::wantsUpdate_); }
void Scene::RunLateUpdates() { RunStep(lateUpdating_, &Component::LateUpdate, &Component::wantsLateUpdate_); }

void Scene::RunStep(Components& list, void (Component::*step)(), bool Component::*wanted) {
  StartNewComponents();
  for (const auto& handle : list) {
    if (Component* component = handle.Get(); component && component->running_) component->RunGuarded(step);
  }
  std::erase_if(list, [wanted](const auto& component) { return !component || !(*component.*wanted); });
}

// Three passes, so that every step and every unwinding task still finds the others that die in the same frame.
void Scene::DestroyDoomed() {
  while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
    auto objects = std::exchange(doomedObjects_, std::move(spareDoomedObjects_));
    auto components = std::exchange(doomedComponents_, std::move(spareDoomedComponents_));

    for (const auto& object : objects) {
      if (object) object->SetHeld(true);
    }
    for (const auto& component : components) {
      if (component) component->Retire();
    }
    for (const auto& object : objects) {
      if (!object) continue;
      for (Component* component : object->GetComponentsInChildren<Component>(true)) component->Retire();
      object->ForEachInTree(true, [](GameObject& inner) { inner.EndOwnedWork(); });
    }

    Scheduler::Current().CancelOrphans();

    // Before as well as after: what is freed below must look changed to anything that a destructor might run.
    NoteHierarchyChange();
    for (const auto& component : components) {
      if (component) component->Object().Detach(*component);
    }
    for (const auto& object : objects) {
      if (object) object->LeaveParent();
    }
    NoteHierarchyChange();
    objects.clear();
    components.clear();
    spareDoomedObjects_ = std::move(objects);
    spareDoomedComponents_ = std::move(components);
  }
}

void Scene::DestroyEverything() {
  for (int round = 0; round < kTeardownRounds && top_.ChildCount() > 0; ++round) {
    for (GameObject* object : top_.Children()) object->Destroy();
    DestroyDoomed();
  }
}

}  // namespace scrapline
