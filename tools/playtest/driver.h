#pragma once

#include <functional>
#include <string_view>

#include "app/application.h"

namespace scrapline {

// A player's hands and patience, on a simulated device. Everything it does goes through the window's input and takes
// whole frames of virtual time. What cannot be done throws. Places are world units.
class Driver {
 public:
  static constexpr Seconds kFrame{1.0 / 60};

  explicit Driver(Application& application) : application_(application) {}

  Application& Game() { return application_; }
  Seconds Now() const { return application_.GetDevice().GetClock().SinceStart(); }

  void Frame();
  void Wait(Seconds length);
  // Asks at once and after each frame; false when the limit has passed first.
  bool WaitUntil(const std::function<bool()>& condition, Seconds limit);

  // The first active object of that name or tag that a pointer would reach now, or null.
  static GameObject* FindReachable(std::string_view name);
  // Waits up to 10 s for such an object, and presses its middle.
  void Tap(std::string_view name, Seconds held = kFrame);
  void TapAt(Vec2 place, Seconds held = kFrame);
  void Drag(Vec2 from, Vec2 to, Seconds length);
  // Positive is away from the player.
  void TurnWheel(Vec2 place, float notches);
  // The single motions, for a gesture that follows something. They let no time pass.
  void Press(Vec2 place) { Send(InputEvent::Kind::PointerDown, place); }
  void MoveTo(Vec2 place) { Send(InputEvent::Kind::PointerMove, place); }
  void Release() { Send(InputEvent::Kind::PointerUp); }

  void Back();
  void Pause() { Send(AppEvent::Paused); }
  void Resume() { Send(AppEvent::Resumed); }

  // Called after every frame.
  std::function<void()> afterFrame;

 private:
  void Send(InputEvent::Kind kind, Vec2 place);
  void Send(InputEvent::Kind kind);
  void Send(AppEvent event);

  Application& application_;
  Vec2 pointer_;  // window pixels
};

}  // namespace scrapline
