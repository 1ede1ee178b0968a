/*
 * Turns queued events into the state that one frame sees, kept in the current world. `Feed` only
 * appends; `BeginFrame`, which `World::Step` calls before the updates, moves events over and stops
 * after the first press or release, leaving the rest for later frames.
 */
#include "engine/scene/input.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace scrapline {

using Kind = InputEvent::Kind;

void Input::Feed(const InputEvent& event) { World::Current().input_.queued_.push_back(event); }
const std::vector<InputEvent>& Input::Events() { return World::Current().input_.events_; }
Vec2 Input::PointerPosition() { return World::Current().input_.position_; }
bool Input::IsPointerDown() { return World::Current().input_.pointerDown_; }
float Input::Wheel() { return World::Current().input_.wheel_; }
bool Input::IsBackDown() { return !IsCaptured() && World::Current().input_.backDown_; }

void Input::AddCapture() { ++World::Current().input_.captures_; }
void Input::RemoveCapture() { --World::Current().input_.captures_; }
bool Input::IsCaptured() { return World::Current().input_.captures_ > 0; }

bool Input::Happened(Kind kind) { return std::ranges::count(Events(), kind, &InputEvent::kind) > 0; }

void Input::BeginFrame() {
  events_.clear();
  wheel_ = 0;
  while (!queued_.empty()) {
    // With move, down, up queued, this frame takes move and down, and the next takes up.
    const InputEvent event = events_.emplace_back(queued_.front());
    queued_.pop_front();
    if (event.kind == Kind::BackDown || event.kind == Kind::BackUp) {
      backDown_ = event.kind == Kind::BackDown;
      // Leaves before the position is touched, so a back key event doesn't move the pointer.
      return;
    }
    position_ = event.position;
    // Summed, as one frame may take several wheel events.
    wheel_ += event.wheel;
    if (event.kind == Kind::PointerDown || event.kind == Kind::PointerUp) {
      pointerDown_ = event.kind == Kind::PointerDown;
      return;
    }
  }
}

}  // namespace scrapline
