/*
 * Answers what a touch would meet and which texts show by walking the canvas system's items in
 * draw order. A hit test goes from the last drawn to the first and stops at the first item that
 * blocks the point; the hit then climbs its parents to find who takes the press or drag. The reach
 * tests send a trial touch at an object's middle down that same path.
 */
#include "engine/ui/raycast.h"

#include <algorithm>

#include "engine/drawing/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/text.h"

namespace scrapline {
namespace {

using Items = std::vector<CanvasItem>;

Items AllItems() { return World::System<CanvasSystem>().ItemsInDrawOrder(); }

// A scale of zero on either axis leaves no area and a transform without an inverse, so
// StopsTouchAt has to ask this before it calls WorldToLocal.
bool HasCollapsed(const GameObject& object) { return Cross(object.ToWorld().xAxis, object.ToWorld().yAxis) == 0; }

bool StopsTouchAt(const CanvasItem& item, Vec2 world) {
  if (!item.blocksRaycasts || (item.clip && !item.clip->Contains(world))) return false;
  if (HasCollapsed(item.rect->Object())) return false;

  const Vec2 point = item.rect->WorldToLocal(world);
  const UiParts& parts = item.rect->Parts();
  if (parts.graphic && parts.graphic->Enabled() && parts.graphic->StopsTouchAt(point)) return true;
  return std::ranges::any_of(parts.handlers, [&](const PointerHandler* handler) {
    // The negated padding pushes the edges outward: 10 turns a 100 x 40 rectangle into 120 x 60.
    // The clip was tested earlier, so padding cannot reach beyond it.
    return handler->Enabled() && (handler->TakesPresses() || handler->TakesDrags()) &&
           Insets::All(-handler->touchPadding).Inside(item.rect->LocalRect()).Contains(point);
  });
}

UiHit Raycast(const Items& items, Vec2 world) {
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    // An item whose canvas has its raycaster off still ends the search, so it shields what lies
    // behind it.
    if (StopsTouchAt(*item, world)) return {&item->rect->Object(), !item->raycasterEnabled};
  }
  return {};
}

GameObject* Receiver(const UiHit& hit, bool (PointerHandler::*takes)() const) {
  // An ignored hit skips the loop and yields null. The climb begins at the hit object itself and
  // passes over parents without a rectangle.
  for (GameObject* object = hit.ignored ? nullptr : hit.object; object; object = object->Parent()) {
    RectTransform* rect = RectTransform::Find(*object);
    if (!rect) continue;
    for (const PointerHandler* handler : rect->Parts().handlers) {
      if (handler->Enabled() && (handler->*takes)()) return object;
    }
  }
  return nullptr;
}

bool WouldReach(const Items& items, const GameObject& object) {
  const Vec2 middle = MiddleOf(object);
  if (!object.ActiveInHierarchy() || !Camera::MainView().Contains(middle)) return false;
  const UiHit hit = Raycast(items, middle);
  if (!hit || hit.ignored) return false;

  const GameObject* receiver = hit.PressReceiver();
  const Button* button = receiver ? receiver->GetComponent<Button>() : nullptr;
  if (button && !button->IsInteractable()) return false;
  // With a button of its own, the object must be the receiver itself; a nested handler that takes
  // the press first makes the answer false.
  if (object.GetComponent<Button>()) return receiver == &object;
  // A caption lets the touch through to the button that it lies on.
  return hit.object->IsInside(object) || (receiver && object.IsInside(*receiver));
}

bool IsOnScreen(const CanvasItem& item) {
  const Rect bounds = item.rect->WorldBounds();
  return !HasCollapsed(item.rect->Object()) && Camera::MainView().Overlaps(bounds) &&
         (!item.clip || item.clip->Overlaps(bounds));
}

template <typename Keep>
std::vector<std::string> TextsOnScreen(Keep keep) {
  std::vector<std::string> texts;
  for (const CanvasItem& item : AllItems()) {
    const auto* text = dynamic_cast<const Text*>(item.rect->Parts().graphic);
    // The keep test comes last because Fits copies the text block and lays it out.
    if (!text || !text->Enabled() || item.alpha * text->color.a <= 0 || !IsOnScreen(item) || !keep(*text)) continue;
    if (std::string shown = text->ShownText(); !shown.empty()) texts.push_back(std::move(shown));
  }
  return texts;
}

}  // namespace

GameObject* UiHit::PressReceiver() const { return Receiver(*this, &PointerHandler::TakesPresses); }
GameObject* UiHit::DragReceiver() const { return Receiver(*this, &PointerHandler::TakesDrags); }

UiHit RaycastUi(Vec2 world) { return Raycast(AllItems(), world); }
UiHit RaycastUiAtScreen(Vec2 screenPoint) { return RaycastUi(Camera::ScreenToWorld(screenPoint)); }

Vec2 MiddleOf(const GameObject& object) {
  const RectTransform* rect = RectTransform::Find(object);
  return rect ? rect->WorldCenter() : object.Position();
}

bool TapWouldReach(const GameObject& object) { return WouldReach(AllItems(), object); }

std::vector<Button*> ReachableButtons() {
  // Fetched once and shared by the walk and the reach tests.
  const Items items = AllItems();
  std::vector<Button*> buttons;
  for (const CanvasItem& item : items) {
    const GameObject& object = item.rect->Object();
    Button* button = item.rect->Parts().handlers.empty() ? nullptr : object.GetComponent<Button>();
    if (button && WouldReach(items, object)) buttons.push_back(button);
  }
  return buttons;
}

std::vector<std::string> VisibleTexts() {
  return TextsOnScreen([](const Text&) { return true; });
}

std::vector<std::string> OverflowingTexts() {
  return TextsOnScreen([](const Text& text) { return !text.Fits(); });
}

}  // namespace scrapline
