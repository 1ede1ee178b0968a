/*
 * Turns a player's gestures into events for the virtual window and runs the application frame by
 * frame, so that time passes only as the caller asks. A pushed event waits for a frame to take it
 * up, which is why the complete gestures run a frame after each motion, while the single motions
 * leave that to the caller. World places are converted to window pixels on sending, with the
 * camera as it is then, and pointer_ keeps the last one for events that have no place of their
 * own.
 */
#include "playtest/driver.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/drawing/camera.h"
#include "engine/ui/raycast.h"
#include "platform/device/virtual_window.h"

namespace scrapline {
namespace {

constexpr Seconds kPatience = 10s;

// Rounds, because a quotient such as 150 ms over a sixtieth of a second may come out just under 9,
// and cutting it off would lose a frame.
std::int64_t FramesIn(Seconds length) { return std::llround(length / Driver::kFrame); }

}  // namespace

void Driver::Frame() {
  application_.Frame(kFrame);
  if (afterFrame) afterFrame();
}

void Driver::Wait(Seconds length) {
  const std::int64_t frames = FramesIn(length);
  for (std::int64_t frame = 0; frame < frames; ++frame) {
    // Asked before each frame, since the game may go to the background during the wait. If that
    // happens after 100 of 600 frames, the other 500 pass as one long frame, without a call of
    // afterFrame.
    if (application_.IsPaused()) {
      // No frame runs in the background, so days there pass in one go.
      application_.Frame(kFrame * static_cast<double>(frames - frame));
      return;
    }
    Frame();
  }
}

bool Driver::WaitUntil(const std::function<bool()>& condition, Seconds limit) {
  // A limit of 12 frames asks up to 13 times, the last time after the final frame; a limit of 0
  // asks once.
  for (std::int64_t framesLeft = FramesIn(limit); !condition(); --framesLeft) {
    if (framesLeft == 0) return false;
    Frame();
  }
  return true;
}

GameObject* Driver::FindReachable(std::string_view name) {
  std::vector<GameObject*> named;
  Scene::Current().Top().ForEachInTree(false, [&](GameObject& object) {
    if (object.Name() == name || object.Tag() == name) named.push_back(&object);
  });
  // Several objects may share a name, and one that is covered is passed over for a later one that
  // can be reached.
  for (GameObject* object : named) {
    if (TapWouldReach(*object)) return object;
  }
  return nullptr;
}

void Driver::Tap(std::string_view name, Seconds held) {
  if (application_.IsPaused()) throw std::runtime_error("the game is in the background");
  if (!WaitUntil([&] { return FindReachable(name) != nullptr; }, kPatience)) {
    throw std::runtime_error(fmt::format("no tap would reach {}", name));
  }
  // Found a second time, but no frame has passed since the wait, so the answer still stands.
  TapAt(MiddleOf(*FindReachable(name)), held);
}

void Driver::TapAt(Vec2 place, Seconds held) {
  Press(place);
  Frame();
  // The frame above counts towards the hold: 150 ms is 1 + 8 frames, and the default of one frame
  // waits for none here.
  Wait(held - kFrame);
  Release();
  Frame();
}

void Driver::Drag(Vec2 from, Vec2 to, Seconds length) {
  Press(from);
  Frame();
  // At least one step, so that even a length of 0 reaches `to`. Half a second makes 30 steps, and
  // the last has a factor of exactly 1.
  const std::int64_t frames = std::max<std::int64_t>(1, FramesIn(length));
  for (std::int64_t frame = 1; frame <= frames; ++frame) {
    MoveTo(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    Frame();
  }
  Release();
  Frame();
}

void Driver::TurnWheel(Vec2 place, float notches) {
  MoveTo(place);
  application_.GetDevice().GetVirtualWindow().Push({InputEvent::Kind::Wheel, pointer_, notches});
  Frame();
}

void Driver::Back() {
  // Down and up get a frame each, so the game sees the key held before it is let go.
  for (const auto kind : {InputEvent::Kind::BackDown, InputEvent::Kind::BackUp}) {
    Send(kind);
    Frame();
  }
}

void Driver::Send(InputEvent::Kind kind, Vec2 place) {
  pointer_ = Screen::Get().ScreenToWindow(Camera::WorldToScreen(place));
  Send(kind);
}

void Driver::Send(InputEvent::Kind kind) { application_.GetDevice().GetVirtualWindow().Push({kind, pointer_}); }

void Driver::Send(AppEvent event) {
  application_.GetDevice().GetVirtualWindow().Push(event);
  Frame();
}

}  // namespace scrapline
