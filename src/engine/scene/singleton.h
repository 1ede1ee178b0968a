#pragma once

#include <string>
#include <typeinfo>

#include "engine/scene/game_object.h"

namespace scrapline {

// A class's name without its namespaces.
std::string BareTypeName(const std::type_info& type);

// The base of an app-wide manager: one registered instance of T, on an object that survives scene loads.
// A manager that overrides Awake or OnDestroy calls the step here, unless it means to replace it.
template <class T>
class Singleton : public Component {
 public:
  // The registered instance; else the one on the active object named after T; else one on a new object of that name.
  // Empty only when that named object lacks the component.
  static Handle<T> Instance() {
    if (instance_) return instance_;
    const std::string name = BareTypeName(typeid(T));
    const GameObject* named = GameObject::Find(name);
    instance_ = named ? named->GetComponent<T>() : &GameObject::Create(name).template AddComponent<T>();
    return instance_;
  }

  // The registered instance, if there is one, without searching or creating.
  static Handle<T> GetInstance() { return instance_; }

  // Destroys the registered component, not its object, and clears the registration.
  static void Destroy() {
    if (instance_) instance_->DestroyComponent();
    instance_ = nullptr;
  }

 protected:
  void Awake() override {
    if (!instance_) instance_ = static_cast<T*>(this);
    Object().KeepAcrossScenes();
  }

  void OnDestroy() override {
    if (instance_.Get() == this) Destroy();
  }

 private:
  static inline Handle<T> instance_;
};

}  // namespace scrapline
