#pragma once

#include <cstdint>

#include "engine/tasks/handle.h"

namespace scrapline {

class Component;
class GameObject;
class Sorted;

namespace detail {
template <class T>
T* CastAndRemember(Component& component);
}  // namespace detail

// A behaviour on a scene object. Override the steps that you need (as protected, if subclasses should extend them);
// world.h gives their order. An exception in a step is logged, and the frame goes on.
//
// The constructor cannot reach the object yet. A builder sets public fields after AddComponent, and Awake sees them.
class Component : public Owner {
 public:
  virtual ~Component() = default;

  GameObject& Object() const { return *object_; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, and on an object that is active in the hierarchy: true from OnEnable to OnDisable.
  bool IsActiveAndEnabled() const { return running_; }

  // Removes this component, not its object, at the end of the frame.
  void DestroyComponent();

  // Null unless it has a place in the drawing order, which is asked of every component in most frames.
  virtual Sorted* AsSorted() { return nullptr; }

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend class Scene;
  template <class T>
  friend T* CastComponent(Component& component);
  template <class T>
  friend T* detail::CastAndRemember(Component& component);

  // Once, when the object is first active. Components that wake together all run this before any runs OnEnable.
  virtual void Awake() {}
  virtual void OnEnable() {}
  // Once, before the component's first update.
  virtual void Start() {}
  // A step that is not overridden takes itself off the frame's list.
  virtual void FixedUpdate() { wantsFixedUpdate_ = false; }
  virtual void Update() { wantsUpdate_ = false; }
  virtual void LateUpdate() { wantsLateUpdate_ = false; }
  virtual void OnDisable() {}
  // Once, if Awake ran. Everything that is destroyed along with it is still there.
  virtual void OnDestroy() {}
  // Whenever the object has been given another parent, awake or not.
  virtual void OnParentChanged() {}

  void RunGuarded(void (Component::*step)());
  void WakeIfActive();
  void FollowActivation();
  void Retire();

  GameObject* object_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;
  bool running_ = false;
  bool started_ = false;
  bool retired_ = false;
  bool wantsFixedUpdate_ = true;
  bool wantsUpdate_ = true;
  bool wantsLateUpdate_ = true;
  std::uint32_t concreteClass_ = 0;  // 0 until a cast first asks
};

}  // namespace scrapline
