/*
 * Flattens the objects below a canvas into a list of items, back to front, and draws their
 * graphics. Collect walks down the hierarchy and hands alpha, clip and touch flags from parent to
 * child, while CollectItems first gathers what the groups above the canvas contribute. Draw uses
 * the same list that CollectItems gives to other callers, so both see one order. FitToView gives a
 * root canvas its size, scale and place.
 */
#include "engine/ui/canvas.h"

#include "engine/drawing/camera.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"

namespace scrapline {
namespace {

Rect Intersection(Rect a, Rect b) {
  const Vec2 min{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)};
  // Rectangles that do not meet give an empty one, not an inverted one: 0 to 4 and 6 to 9 give 6
  // to 6.
  return {min, {std::max(min.x, std::min(a.max.x, b.max.x)), std::max(min.y, std::min(a.max.y, b.max.y))}};
}

const CanvasGroup* EnabledGroup(const GameObject& object) {
  RectTransform* rect = RectTransform::Find(object);
  const CanvasGroup* group = rect ? rect->Parts().group : nullptr;
  return group && group->Enabled() ? group : nullptr;
}

void Inherit(CanvasItem& item, const CanvasGroup& group) {
  // Alphas multiply on the way down, so 0.5 within 0.5 shows at 0.25. Raycasts, once switched off,
  // cannot be switched on again further down.
  item.alpha *= Clamp01(group.alpha);
  item.blocksRaycasts &= group.blocksRaycasts;
}

// The item is passed by value, so what an object adds reaches its children but not its siblings.
void Collect(const Canvas& owner, const GameObject& object, CanvasItem item, std::vector<CanvasItem>& items) {
  item.rect = RectTransform::Find(object);
  if (item.rect) {
    const UiParts& parts = item.rect->Parts();
    if (const Canvas* canvas = parts.canvas) {
      // A canvas that overrides sorting collects its own items, and would be drawn twice if they
      // were taken here too. A disabled one hides all below it.
      if (canvas != &owner && (canvas->overrideSorting || !canvas->Enabled())) return;
      item.raycasterEnabled &= canvas->raycasterEnabled;
    }
    if (parts.group && parts.group->Enabled()) Inherit(item, *parts.group);
    if (parts.mask && parts.mask->Enabled()) {
      const Rect bounds = item.rect->WorldBounds();
      // Without a clip from above, the bounds are intersected with themselves and so stay as they
      // are.
      item.clip = Intersection(bounds, item.clip.value_or(bounds));
    }
    // Objects with only handlers are listed too, as they take touches without drawing. A parent
    // goes in before its children and so lies behind them.
    if (parts.graphic || !parts.handlers.empty()) items.push_back(item);
  }
  for (int i = 0; i < object.ChildCount(); ++i) {
    if (object.Child(i).ActiveInHierarchy()) Collect(owner, object.Child(i), item, items);
  }
}

}  // namespace

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  for (const GameObject* at = &object; at; at = at->Parent()) {
    const CanvasGroup* group = EnabledGroup(*at);
    if (group && !group->interactable) return false;
  }
  return true;
}

Canvas::Canvas(int order) {
  sortingLayer = SortingLayer::UI;
  sortingOrder = order;
}

void Canvas::OverrideSorting(SortingLayer layer, int order) {
  overrideSorting = true;
  sortingLayer = layer;
  sortingOrder = order;
}

bool Canvas::IsRoot() const { return !Object().Parent() || !Object().Parent()->GetComponentInParent<Canvas>(); }

float Canvas::ScaleFactor() const { return Screen::Get().PixelsPerUnit() * kWorldUnitsPerCanvasUnit; }

void Canvas::FitToView() {
  RectTransform& rect = RectTransform::Of(Object());
  if (!fitsView || !IsRoot()) return;
  const Rect view = Camera::MainView();
  // The width is fixed and the height follows the shape of the screen: 1000 by 2000 pixels give
  // 750 by 1500 units.
  const Vec2 size = Screen::Get().Size() * kDesignCanvasSize.x / Screen::Get().Size().x;
  const Vec2 scale{kWorldUnitsPerCanvasUnit, kWorldUnitsPerCanvasUnit};
  // Each of these would make every object below work out its place again.
  if (rect.Size() != size) rect.Place(Placement::Sized(size));
  if (Object().LocalScale() != scale) Object().SetLocalScale(scale);
  if (Object().Position() != view.Center()) Object().SetPosition(view.Center());
}

void Canvas::CollectItems(std::vector<CanvasItem>& items) const {
  CanvasItem inherited;
  // Groups above still fade a canvas that overrides sorting. Only they are gathered here, so no
  // mask from above clips it.
  for (const GameObject* above = Object().Parent(); above; above = above->Parent()) {
    if (const CanvasGroup* group = EnabledGroup(*above)) Inherit(inherited, *group);
  }
  Collect(*this, Object(), inherited, items);
}

void Canvas::Draw(DrawList& list) {
  if (!SortsItself()) return;
  drawnItems_.clear();
  CollectItems(drawnItems_);
  for (const CanvasItem& item : drawnItems_) {
    Graphic* graphic = item.rect->Parts().graphic;
    if (!graphic || !graphic->Enabled() || item.alpha <= 0) continue;
    // Skips what lies wholly outside its clip, but only if the graphic keeps to its rectangle,
    // since another could still reach into view.
    if (item.clip && graphic->StaysInRect() && !item.clip->Overlaps(item.rect->WorldBounds())) continue;
    if (item.clip) list.PushClip(*item.clip);
    Guarded("drawing the UI", [&] { graphic->Draw(list, item.alpha); });
    if (item.clip) list.PopClip();
  }
}

void Canvas::OnEnable() {
  FitToView();
  World::System<CanvasSystem>().Add(*this);
  World::System<EventSystem>();
}

}  // namespace scrapline
