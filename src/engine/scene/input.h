#pragma once

#include <deque>
#include <vector>

#include "platform/device/input_event.h"

namespace scrapline {

// What the player is doing in this frame. Positions are screen pixels from the lower left.
// A frame sees at most one press or release of each kind, so the quickest tap is still down for a whole frame.
class Input {
 public:
  // Queues an event for the coming frames.
  static void Feed(const InputEvent& event);

  // This frame's events, in order.
  static const std::vector<InputEvent>& Events();

  static Vec2 PointerPosition();
  static bool IsPointerDown();
  static bool PointerPressed() { return Happened(InputEvent::Kind::PointerDown); }
  static bool PointerReleased() { return Happened(InputEvent::Kind::PointerUp); }
  static float Wheel();

  static bool IsBackDown();
  static bool BackPressed() { return !IsCaptured() && Happened(InputEvent::Kind::BackDown); }
  static bool BackReleased() { return !IsCaptured() && Happened(InputEvent::Kind::BackUp); }

  // While any capture lasts, something covers the whole game. The back key then shows only in `Events`, and whoever
  // reads the pointer without going through the UI should leave it alone.
  static void AddCapture();
  static void RemoveCapture();
  static bool IsCaptured();

 private:
  friend class World;

  static bool Happened(InputEvent::Kind kind);
  void BeginFrame();

  std::deque<InputEvent> queued_;
  std::vector<InputEvent> events_;
  Vec2 position_;
  float wheel_ = 0;
  int captures_ = 0;
  bool pointerDown_ = false;
  bool backDown_ = false;
};

}  // namespace scrapline
