/*
 * Keeps the tree in which objects own their children and components, and passes activation down
 * it. SetActive, SetHeld and SetParent end in RefreshActivation, which settles the state of the
 * subtree, then wakes the components concerned, then enables or disables them. Destroy only marks
 * an object and queues it with the scene. Changes of structure go up through NoteTreeChange, so
 * that an ancestor's counters tell whether something below it has changed.
 */
#include "engine/scene/game_object.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/scene/singleton.h"
#include "engine/tasks/guard.h"

namespace scrapline {
namespace {

// Depth first: a child, then what is below it, then its next sibling. The starting object is not
// tested, and a child that fails the test is still searched.
template <class Matches>
GameObject* FirstDescendant(const GameObject& object, const Matches& matches) {
  for (int i = 0; i < object.ChildCount(); ++i) {
    GameObject& child = object.Child(i);
    if (matches(child)) return &child;
    if (GameObject* found = FirstDescendant(child, matches)) return found;
  }
  return nullptr;
}

}  // namespace

// Last made, first gone, so a component's destructor still finds those that were added before it.
GameObject::~GameObject() {
  while (!children_.empty()) children_.back()->LeaveParent();
  while (!components_.empty()) Detach(*components_.back());
}

GameObject& GameObject::Create(std::string name, GameObject* parent) {
  if (!parent) parent = &Scene::Current().Top();
  GameObject& object = *parent->children_.emplace_back(new GameObject(std::move(name)));
  object.parent_ = parent;
  parent->NoteTreeChange();
  object.layer_ = parent->layer_;
  // Components are attached later, and Attach wakes them by this state.
  object.activeInHierarchy_ = parent->activeInHierarchy_;
  Scene::Current().NoteHierarchyChange();
  return object;
}

GameObject& GameObject::Build(std::string name, GameObject* parent, const Builder& build) {
  GameObject& object = BuildHeld(std::move(name), parent, build);
  object.SetHeld(false);
  return object;
}

GameObject& GameObject::BuildHeld(std::string name, GameObject* parent, const Builder& build) {
  GameObject& object = Create(std::move(name), parent);
  // A held object is inactive, so the components that `build` attaches do not wake until Build
  // lets go, when their fields have been set.
  object.SetHeld(true);
  try {
    build(object);
  } catch (...) {
    object.Destroy();
    throw;
  }
  return object;
}

void GameObject::Destroy() {
  // Only the first call queues the object; later ones find doomed_ set.
  if (!std::exchange(doomed_, true)) Scene::Current().doomedObjects_.emplace_back(this);
}

bool GameObject::IsDoomed() const { return doomed_ || (parent_ && parent_->IsDoomed()); }

void GameObject::KeepAcrossScenes() {
  const GameObject* top = this;
  while (top->Parent()) top = top->Parent();
  if (top->kept_) return;
  SetParent(nullptr);
  kept_ = true;
}

void GameObject::SetLayerRecursively(const std::string& layer) {
  ForEachInTree(true, [&](GameObject& object) { object.layer_ = layer; });
}

GameObject* GameObject::Find(std::string_view name) {
  return FirstDescendant(Scene::Current().Top(),
                         [&](const GameObject& object) { return object.activeInHierarchy_ && object.name_ == name; });
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  return FirstDescendant(Scene::Current().Top(),
                         [&](const GameObject& object) { return object.activeInHierarchy_ && object.tag_ == tag; });
}

void GameObject::SetActive(bool active) {
  if (active != activeSelf_) {
    NoteTreeChange();
    ++activeSelfChanges_;
  }
  activeSelf_ = active;
  RefreshActivation();
}

void GameObject::SetHeld(bool held) {
  held_ = held;
  RefreshActivation();
}

// The whole subtree has its new state before any component hears of it, so the steps may change it again.
//
// The list of those affected is kept for its memory. A step may refresh again inside this, and that call works on the
// end that it adds, by index since the list may move, and takes that end away again when it is done.
void GameObject::RefreshActivation() {
  thread_local std::vector<Component*> affected;
  // Called from a step while the list holds 3 entries, this call starts at 3. If it adds 2, it
  // handles entries 3 and 4 and shrinks the list to 3 again.
  const std::size_t first = affected.size();
  const Finally forget([first] { affected.resize(first); });
  SpreadActivation(affected);
  const std::size_t end = affected.size();
  for (std::size_t i = first; i < end; ++i) affected[i]->WakeIfActive();
  for (std::size_t i = first; i < end; ++i) affected[i]->FollowActivation();
}

void GameObject::SpreadActivation(std::vector<Component*>& affected) {
  const bool active = activeSelf_ && !held_ && parent_->activeInHierarchy_;
  // Where the state stays the same, so does that of everything below, since a child depends on its
  // parent's. A child switched off by itself thus keeps its subtree out when the parent becomes
  // active.
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  Scene::Current().NoteHierarchyChange();
  for (const auto& component : components_) affected.push_back(component.get());
  for (const auto& child : children_) child->SpreadActivation(affected);
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPlace) {
  if (!parent) parent = &Scene::Current().Top();
  if (parent == parent_) return;
  if (parent->IsInside(*this)) throw std::invalid_argument(fmt::format("{} cannot be put inside itself", name_));

  // Read before the move: afterwards the same local values would mean another place in the world.
  const Vec2 position = Position();
  const float rotation = Rotation();
  const Vec2 scale = WorldScale();
  // LeaveParent still needs the old parent_, which is replaced only afterwards. In this way both
  // the old and the new ancestors are told of the change.
  parent->children_.push_back(LeaveParent());
  parent_ = parent;
  NoteTreeChange();
  MarkPlaceStale();
  // By index, since the step may add a component.
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->RunGuarded(&Component::OnParentChanged);
  if (keepWorldPlace) {
    SetPosition(position);
    SetRotation(rotation);
    const Vec2 outer = parent->WorldScale();
    // A world scale of 2 under a parent scaled by 4 gives a local scale of 0.5. With a zero on
    // either axis there is nothing to divide by, so the local scale is left alone.
    if (outer.x != 0 && outer.y != 0) SetLocalScale({scale.x / outer.x, scale.y / outer.y});
  }
  Scene::Current().NoteHierarchyChange();
  RefreshActivation();
}

// Hands over ownership, so a caller that drops the result destroys the object. parent_ is left as
// it was, which SetSiblingIndex relies on.
std::unique_ptr<GameObject> GameObject::LeaveParent() {
  parent_->NoteTreeChange();
  const auto slot = parent_->children_.begin() + SiblingIndex();
  auto self = std::move(*slot);
  parent_->children_.erase(slot);
  return self;
}

// Up to the scene's top. A parent that is being destroyed is still whole while its children leave it.
void GameObject::NoteTreeChange() {
  for (GameObject* object = this; object; object = object->parent_) ++object->treeVersion_;
  NoteContentChange();
}

// FollowActivation calls this alone: a component that starts or stops running changes the stamp
// but not treeVersion_.
void GameObject::NoteContentChange() {
  const std::uint64_t stamp = ++lastContentStamp_;
  for (GameObject* object = this; object; object = object->parent_) object->contentStamp_ = stamp;
}

bool GameObject::IsInside(const GameObject& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

std::vector<GameObject*> GameObject::Children() const {
  std::vector<GameObject*> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.push_back(child.get());
  return children;
}

GameObject* GameObject::FindChild(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
  }
  return nullptr;
}

GameObject* GameObject::FindDescendant(std::string_view name) const {
  return FirstDescendant(*this, [&](const GameObject& object) { return object.name_ == name; });
}

int GameObject::SiblingIndex() const {
  // Searches from the end, where the destructor takes its next child. Nothing bounds the search,
  // so the object must be in its parent's list.
  int index = parent_->ChildCount() - 1;
  while (&parent_->Child(index) != this) --index;
  return index;
}

void GameObject::SetSiblingIndex(int index) {
  auto self = LeaveParent();
  // The index counts the siblings without this object. In A, B, C, moving A to 1 gives B, A, C,
  // while 5 is clamped to 2 and puts it last.
  parent_->children_.insert(parent_->children_.begin() + std::clamp(index, 0, parent_->ChildCount()), std::move(self));
  Scene::Current().NoteHierarchyChange();
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
  Component& attached = *components_.emplace_back(std::move(component));
  attached.object_ = this;
  NoteTreeChange();
  Scene::Current().NoteHierarchyChange();
  attached.WakeIfActive();
  attached.FollowActivation();
  return attached;
}

// Runs none of the component's steps, and needs the component to be on this object.
std::unique_ptr<Component> GameObject::Detach(const Component& component) {
  const auto slot = std::ranges::find(components_, &component, &std::unique_ptr<Component>::get);
  auto detached = std::move(*slot);
  components_.erase(slot);
  NoteTreeChange();
  return detached;
}

void GameObject::ThrowMissingComponent(const std::type_info& type) const {
  throw std::out_of_range(fmt::format("{} has no {}", name_, BareTypeName(type)));
}

}  // namespace scrapline
