// Where an object is. Its world matrix is worked out on demand; a stale object has only stale descendants.
#include "engine/scene/game_object.h"

#include <utility>

namespace scrapline {

void GameObject::SetLocalRotation(float degrees) {
  // `std::exchange` hands back the old value, so setting the same angle again leaves the cached
  // matrices below alone.
  if (std::exchange(localRotation_, degrees) != degrees) MarkPlaceStale();
}

void GameObject::SetLocalScale(Vec2 scale) {
  if (std::exchange(localScale_, scale) != scale) MarkPlaceStale();
}

void GameObject::SetAnchoredPosition(Vec2 position) {
  if (std::exchange(anchoredPosition_, position) != position) MarkPlaceStale();
}

void GameObject::SetAnchorPoint(Vec2 point) {
  if (std::exchange(anchorPoint_, point) != point) MarkPlaceStale();
}

// Goes through the parent's inverse matrix, so the hidden top, which has no parent, can't be
// placed this way.
void GameObject::SetPosition(Vec2 position) { SetLocalPosition(parent_->ToWorld().Inverse().Point(position)); }

float GameObject::Rotation() const { return parent_ ? parent_->Rotation() + localRotation_ : 0; }

Vec2 GameObject::WorldScale() const { return parent_ ? parent_->WorldScale() * localScale_ : localScale_; }

void GameObject::MarkPlaceStale() {
  // Counted before the early return, so a second move of an object that is still stale shows too.
  ++placeChanges_;
  if (std::exchange(placeIsStale_, true)) return;
  for (const auto& child : children_) child->MarkPlaceStale();
}

const Affine& GameObject::RefreshPlace() const {
  // Asking the parent first refreshes its stale ancestors, so a fresh object never hangs under a
  // stale one; `MarkPlaceStale` relies on that when it stops early.
  if (parent_) toWorld_ = parent_->ToWorld() * Affine::Place(LocalPosition(), localRotation_, localScale_);
  placeIsStale_ = false;
  return toWorld_;
}

}  // namespace scrapline
