#include "engine/ui/event_system.h"

#include "engine/drawing/camera.h"
#include "engine/ui/raycast.h"

namespace scrapline {
namespace {

// How far a finger may slip during a tap.
constexpr float kDragThreshold = 14 * kWorldUnitsPerCanvasUnit;

// A copy, since a handler may add another.
std::vector<PointerHandler*> HandlersOf(const GameObject& object) {
  RectTransform* rect = RectTransform::Find(object);
  return rect ? rect->Parts().handlers : std::vector<PointerHandler*>{};
}

}  // namespace

void EventSystem::BeginFrame() {
  // A press or a release is the last event of its frame, so this is where it happened.
  pointer_.position = Camera::ScreenToWorld(Input::PointerPosition());
  if (down_) Follow();
  if (down_ && (Input::PointerReleased() || Input::PointerPressed())) Release();
  if (Input::PointerPressed()) Press();
  if (Input::Wheel() != 0) Turn(Input::Wheel());
}

void EventSystem::Press() {
  const UiHit hit = RaycastUi(pointer_.position);
  pointer_.pressPosition = pointer_.position;
  down_ = true;
  pressed_ = hit.PressReceiver();
  grabbed_ = hit.DragReceiver();
  MoveOver(pressed_.Get());
  Send(grabbed_, &PointerHandler::OnGrab);
  Send(pressed_, &PointerHandler::OnPointerDown);
}

void EventSystem::Follow() {
  if (grabbed_ && !dragging_ && Distance(pointer_.position, pointer_.pressPosition) > kDragThreshold) {
    dragging_ = true;
    if (pressed_ != grabbed_) Send(std::exchange(pressed_, nullptr), &PointerHandler::OnPointerUp);
    Send(grabbed_, &PointerHandler::OnBeginDrag);
  }
  if (dragging_) Send(grabbed_, &PointerHandler::OnDrag);
  if (pressed_) MoveOver(RaycastUi(pointer_.position).PressReceiver());
}

void EventSystem::Release() {
  const Handle<GameObject> pressed = std::exchange(pressed_, nullptr);
  const bool releasedOverIt = std::exchange(entered_, nullptr) == pressed;
  down_ = false;
  Send(pressed, &PointerHandler::OnPointerUp);
  if (releasedOverIt && pressed && pressed->ActiveInHierarchy()) Send(pressed, &PointerHandler::OnPointerClick);
  if (std::exchange(dragging_, false)) Send(grabbed_, &PointerHandler::OnEndDrag);
  grabbed_ = nullptr;
}

void EventSystem::Turn(float notches) const {
  const GameObject* receiver = RaycastUi(pointer_.position).DragReceiver();
  if (!receiver) return;
  for (PointerHandler* handler : HandlersOf(*receiver)) {
    if (handler->Enabled()) handler->OnWheel(notches);
  }
}

// Only the pressed object hears of it: a finger that slides across other buttons means nothing to them.
void EventSystem::MoveOver(GameObject* object) {
  if (object != pressed_.Get()) object = nullptr;
  if (object == entered_.Get()) return;
  Send(std::exchange(entered_, object), &PointerHandler::OnPointerExit);
  Send(entered_, &PointerHandler::OnPointerEnter);
}

void EventSystem::Send(const Handle<GameObject>& object, Step step) const {
  if (!object) return;
  for (PointerHandler* handler : HandlersOf(*object)) {
    if (handler->Enabled()) Guarded("a pointer handler", [&] { (handler->*step)(pointer_); });
  }
}

}  // namespace scrapline
