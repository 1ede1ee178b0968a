// A node of the scene: a name, a place, children and components. References and pointers that it hands out are good
// until the end of the frame; keep a Handle for longer.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "base/vec2.h"
#include "engine/scene/component_cast.h"

namespace scrapline {

// Fills in an object. Nothing in it wakes until the builder has returned.
using Builder = std::function<void(GameObject&)>;

class GameObject : public Owner {
 public:
  ~GameObject();

  // --- Making and destroying

  // An empty, active object, on its parent's layer. A component added to a live object wakes at once.
  static GameObject& Create(std::string name, GameObject* parent = nullptr);
  // An object that wakes as a whole once `build` has filled it in, unless that leaves it inactive.
  static GameObject& Build(std::string name, GameObject* parent, const Builder& build);
  GameObject& AddChild(std::string name) { return Create(std::move(name), this); }

  // Takes effect at the end of the frame, for the children it has then too.
  void Destroy();
  // Whether Destroy has been called on it or on an ancestor.
  bool IsDoomed() const;
  // Lets it survive scene loads, moving it to the top of the hierarchy unless an ancestor survives already.
  void KeepAcrossScenes();

  // --- Naming

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  const std::string& Layer() const { return layer_; }
  void SetLayer(std::string layer) { layer_ = std::move(layer); }
  void SetLayerRecursively(const std::string& layer);
  // The key that it was instantiated from; empty otherwise.
  const std::string& TemplateKey() const { return templateKey_; }

  // The first active object of that name or tag in the whole scene, or null.
  static GameObject* Find(std::string_view name);
  static GameObject* FindWithTag(std::string_view tag);

  // --- Activation

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  // Grows whenever any object's own flag changes, which the hierarchy version misses under an inactive parent.
  static std::uint64_t ActiveSelfChanges() { return activeSelfChanges_; }

  // --- Hierarchy

  // Null at the top.
  GameObject* Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
  // Becomes the last child. By default it stays where it is in the world; otherwise it keeps its local values.
  void SetParent(GameObject* parent, bool keepWorldPlace = true);
  // True of itself too.
  bool IsInside(const GameObject& ancestor) const;
  int ChildCount() const { return static_cast<int>(children_.size()); }
  GameObject& Child(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
  // A copy, so the hierarchy may change while you go through it.
  std::vector<GameObject*> Children() const;
  // The first child, or the first descendant, of that name, active or not; or null.
  GameObject* FindChild(std::string_view name) const;
  GameObject* FindDescendant(std::string_view name) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(parent_->ChildCount() - 1); }

  // Grows whenever, here or below, an object or component comes, goes or moves, or an object is switched on or off by
  // its own flag. So what a walk of the tree finds stays the same while this does.
  std::uint64_t TreeVersion() const { return treeVersion_; }
  // New whenever, here or below, what the tree version counts happens, or a component starts or stops running (see
  // `IsActiveAndEnabled`). Each is drawn from one count for all objects, and a new object takes one too, so a stamp
  // that is still the same also tells that it is the same object, not a later one at the same address.
  std::uint64_t ContentStamp() const { return contentStamp_; }

  // Visits itself and its descendants, parents first. The visitor must not change the hierarchy.
  template <class Visitor>
  void ForEachInTree(bool includeInactive, const Visitor& visit) {
    visit(*this);
    for (const auto& child : children_) {
      if (includeInactive || child->activeSelf_) child->ForEachInTree(includeInactive, visit);
    }
  }

  // --- Place. Angles are degrees, counter-clockwise.

  Vec2 LocalPosition() const { return anchorPoint_ + anchoredPosition_; }
  void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - anchorPoint_); }
  float LocalRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees);
  Vec2 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec2 scale);
  void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }

  // The local position is the anchor point, which UI layout moves and is otherwise 0, plus the anchored position.
  Vec2 AnchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vec2 position);
  void SetAnchorPoint(Vec2 point);

  Vec2 Position() const { return ToWorld().origin; }
  void SetPosition(Vec2 position);
  // The sum of the rotations, and the product of the scales, from the top down.
  float Rotation() const;
  void SetRotation(float degrees) { SetLocalRotation(degrees - parent_->Rotation()); }
  Vec2 WorldScale() const;
  const Affine& ToWorld() const { return placeIsStale_ ? RefreshPlace() : toWorld_; }
  // Grows whenever any object's place changes.
  static std::uint64_t PlaceChanges() { return placeChanges_; }

  // --- Components

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  // Null when there is none. T may be any class or interface that a component derives from.
  template <class T>
  T* GetComponent() const {
    for (const auto& component : components_) {
      if (T* match = CastComponent<T>(*component)) return match;
    }
    return nullptr;
  }

  // Throws when there is none.
  template <class T>
  T& RequireComponent() const {
    T* component = GetComponent<T>();
    if (!component) ThrowMissingComponent(typeid(T));
    return *component;
  }

  template <class T>
  T& GetOrAddComponent() {
    T* component = GetComponent<T>();
    return component ? *component : AddComponent<T>();
  }

  // These three look at the object itself first.
  template <class T>
  T* GetComponentInParent() const {
    T* component = GetComponent<T>();
    return component || !parent_ ? component : parent_->GetComponentInParent<T>();
  }

  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) {
    return FindComponentInChildren<T>(includeInactive, [](const T&) { return true; });
  }

  // The first of GetComponentsInChildren that passes `test`, or null; it makes no list and stops there.
  template <class T, class Test>
  T* FindComponentInChildren(bool includeInactive, const Test& test) {
    for (const auto& component : components_) {
      if (T* match = CastComponent<T>(*component); match && test(*match)) return match;
    }
    for (const auto& child : children_) {
      if (!includeInactive && !child->activeSelf_) continue;
      if (T* match = child->FindComponentInChildren<T>(includeInactive, test)) return match;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
    std::vector<T*> matches;
    ForEachInTree(includeInactive, [&](const GameObject& object) {
      for (const auto& component : object.components_) {
        if (T* match = CastComponent<T>(*component)) matches.push_back(match);
      }
    });
    return matches;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

 private:
  friend class Component;
  friend class Scene;
  friend class Templates;

  explicit GameObject(std::string name) : name_(std::move(name)) {}

  static GameObject& BuildHeld(std::string name, GameObject* parent, const Builder& build);
  void SetHeld(bool held);
  void RefreshActivation();
  void SpreadActivation(std::vector<Component*>& affected);
  Component& Attach(std::unique_ptr<Component> component);
  std::unique_ptr<Component> Detach(const Component& component);
  std::unique_ptr<GameObject> LeaveParent();
  void MarkPlaceStale();
  void NoteTreeChange();
  void NoteContentChange();
  const Affine& RefreshPlace() const;
  [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;

  static inline std::uint64_t placeChanges_ = 0;
  static inline std::uint64_t activeSelfChanges_ = 0;
  static inline std::uint64_t lastContentStamp_ = 0;

  std::string name_;
  std::string tag_;
  std::string layer_ = "Default";
  std::string templateKey_;
  GameObject* parent_ = nullptr;  // the scene's hidden top for a top-level object
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::uint64_t treeVersion_ = 0;
  std::uint64_t contentStamp_ = ++lastContentStamp_;

  Vec2 anchorPoint_;
  Vec2 anchoredPosition_;
  Vec2 localScale_{1, 1};
  float localRotation_ = 0;
  mutable Affine toWorld_;
  mutable bool placeIsStale_ = true;

  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool held_ = false;  // kept inactive while it is being built or destroyed
  bool doomed_ = false;
  bool kept_ = false;
};

}  // namespace scrapline
