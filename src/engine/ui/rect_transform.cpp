/*
 * Turns anchors, pivot and size delta into a size and an anchor point within the parent's
 * rectangle. The setters for these store their values and end in Resolve, which reads the parent
 * and carries on to the children only when this rectangle has changed. Parts keeps its component
 * lookups until the object's component list changes.
 */
#include "engine/ui/rect_transform.h"

#include "engine/drawing/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/mesh_effect.h"
#include "engine/ui/pointer_handler.h"

namespace scrapline {
namespace {

template <class T>
void Gather(const GameObject& object, std::vector<T*>& matches) {
  for (const auto& component : object.Components()) {
    if (T* match = CastComponent<T>(*component)) matches.push_back(match);
  }
}

}  // namespace

RectTransform& RectTransform::Of(GameObject& object) {
  if (RectTransform* found = Find(object)) return *found;
  auto& added = object.AddComponent<RectTransform>();
  // Resolved here so that the caller gets a finished rectangle whether or not Awake has run.
  added.Resolve();
  return added;
}

RectTransform* RectTransform::Find(const GameObject& object) {
  // The class is final, so this finds the component whose class is RectTransform itself.
  return object.GetComponent<RectTransform>();
}

void RectTransform::Place(const Placement& placement) {
  anchorMin_ = placement.anchorMin;
  anchorMax_ = placement.anchorMax;
  pivot_ = placement.pivot;
  sizeDelta_ = placement.sizeDelta;
  // The fields above are written directly, so that one Resolve serves for them all.
  SetAnchoredPosition(placement.position);
  Resolve();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  Resolve();
}

void RectTransform::SetPivot(Vec2 pivot) {
  pivot_ = pivot;
  Resolve();
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
  sizeDelta_ = sizeDelta;
  Resolve();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  // The inverse of OffsetMin and OffsetMax. With a centred pivot, min (10, 20) and max (-30, -20)
  // give a size delta of (-40, -40) and a position of (-10, 0).
  SetAnchoredPosition(min + (max - min) * pivot_);
  SetSizeDelta(max - min);
}

void RectTransform::SetLength(Axis axis, float length) {
  if (length == Along(size_, axis)) return;
  Along(sizeDelta_, axis) = length - Along(anchorSpan_, axis);
  Resolve();
}

Rect RectTransform::WorldBounds() const {
  const Affine& toWorld = Object().ToWorld();
  const auto absolute = [](Vec2 v) { return Vec2{std::abs(v.x), std::abs(v.y)}; };
  // Adding the absolute edge vectors gives the box's size: 100 x 40 turned by 90 degrees has edges
  // (0, 100) and (-40, 0), so the box is 40 x 100.
  return Rect::Around(WorldCenter(), absolute(toWorld.xAxis * size_.x) + absolute(toWorld.yAxis * size_.y));
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const { return WorldToLocal(Camera::ScreenToWorld(screenPoint)); }

const UiParts& RectTransform::Parts() {
  const GameObject& object = Object();
  // Components are added at the end, so any change shows in their number or in the last one.
  const auto& components = object.Components();
  if (components.size() == componentsSeen_ && components.back().get() == lastComponentSeen_.Get()) return parts_;
  componentsSeen_ = components.size();
  lastComponentSeen_ = components.back().get();

  // Assigning a whole new value also empties the effects and handlers, to which Gather only
  // appends.
  parts_ = {.canvas = object.GetComponent<Canvas>(),
            .group = object.GetComponent<CanvasGroup>(),
            .mask = object.GetComponent<RectMask>(),
            .graphic = object.GetComponent<Graphic>(),
            .layout = object.GetComponent<LayoutGroup>(),
            .layoutElement = object.GetComponent<LayoutElement>(),
            .fitter = object.GetComponent<ContentFitter>()};
  Gather(object, parts_.effects);
  Gather(object, parts_.handlers);
  return parts_;
}

void RectTransform::Resolve() {
  GameObject& object = Object();
  const RectTransform* parent = object.Parent() ? Find(*object.Parent()) : nullptr;
  const Rect outer = parent ? parent->LocalRect() : Rect{};
  // In a parent 200 wide with a centred pivot, anchors at 0.25 and 0.75 span 100; a size delta of
  // -20 makes the width 80, and the anchor point for a centred pivot is -100 + 50 + 50 = 0.
  anchorSpan_ = outer.Size() * (anchorMax_ - anchorMin_);
  size_ = anchorSpan_ + sizeDelta_;
  object.SetAnchorPoint(outer.min + outer.Size() * anchorMin_ + anchorSpan_ * pivot_);

  // The new rectangle is stored before the children resolve, since they read this one. A mere move
  // leaves LocalRect as it was and stops here.
  if (std::exchange(rectKnownToChildren_, LocalRect()) == LocalRect()) return;
  for (int i = 0; i < object.ChildCount(); ++i) {
    if (RectTransform* child = Find(object.Child(i))) child->Resolve();
  }
}

}  // namespace scrapline
