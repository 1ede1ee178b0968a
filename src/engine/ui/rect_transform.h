#pragma once

#include "engine/scene/game_object.h"
#include "engine/ui/placement.h"

namespace scrapline {

class Canvas;
class CanvasGroup;
class ContentFitter;
class Graphic;
class LayoutElement;
class LayoutGroup;
class MeshEffect;
class PointerHandler;
class RectMask;

// The UI components of one object, looked up once so that the walks of each frame need no casts.
struct UiParts {
  Canvas* canvas = nullptr;
  CanvasGroup* group = nullptr;
  RectMask* mask = nullptr;
  Graphic* graphic = nullptr;
  LayoutGroup* layout = nullptr;
  LayoutElement* layoutElement = nullptr;
  ContentFitter* fitter = nullptr;
  std::vector<MeshEffect*> effects;
  std::vector<PointerHandler*> handlers;
};

// Gives its object a rectangle that follows the parent's. The object's position is the rectangle's pivot, so
// positions, scales and their tweens work as on any object. Changes take effect at once, on inactive objects too.
class RectTransform final : public Component {
 public:
  // The object's rectangle; one of 100 x 100 is added when it has none.
  static RectTransform& Of(GameObject& object);
  // Null when it has none.
  static RectTransform* Find(const GameObject& object);

  void Place(const Placement& placement);

  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  Vec2 Pivot() const { return pivot_; }
  Vec2 SizeDelta() const { return sizeDelta_; }
  Vec2 AnchoredPosition() const { return Object().AnchoredPosition(); }
  // Each of these leaves the other values as they are, so the rectangle may move.
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot);
  void SetSizeDelta(Vec2 sizeDelta);
  void SetAnchoredPosition(Vec2 position) { Object().SetAnchoredPosition(position); }

  // From the lower left anchor to the lower left corner, and from the upper right anchor to the upper right corner.
  Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta_ * pivot_; }
  Vec2 OffsetMax() const { return OffsetMin() + sizeDelta_; }
  void SetOffsets(Vec2 min, Vec2 max);

  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size) { SetSizeDelta(size - anchorSpan_); }
  void SetLength(Axis axis, float length);

  // In the object's own space, around the pivot.
  Rect LocalRect() const { return {-pivot_ * size_, (Vec2{1, 1} - pivot_) * size_}; }
  // The upright box around it, in world units.
  Rect WorldBounds() const;
  Vec2 WorldCenter() const { return Object().ToWorld().Point(LocalRect().Center()); }

  Vec2 WorldToLocal(Vec2 world) const { return Object().ToWorld().Inverse().Point(world); }
  Vec2 ScreenToLocal(Vec2 screenPoint) const;

  // Good until a component is added to or removed from the object.
  const UiParts& Parts();

 private:
  void Awake() override { Resolve(); }
  void OnParentChanged() override { Resolve(); }
  void Resolve();

  Vec2 anchorMin_ = Anchor::kCenter;
  Vec2 anchorMax_ = Anchor::kCenter;
  Vec2 pivot_ = Anchor::kCenter;
  Vec2 sizeDelta_{100, 100};

  Vec2 anchorSpan_;
  Vec2 size_ = sizeDelta_;
  Rect rectKnownToChildren_;

  UiParts parts_;
  std::size_t componentsSeen_ = 0;
  Handle<Component> lastComponentSeen_;
};

// A component that needs a rectangle, and gives its object one.
class UiComponent : public Component {
 public:
  RectTransform& Transform() const { return RectTransform::Of(Object()); }

 protected:
  void Awake() override { Transform(); }
};

}  // namespace scrapline
