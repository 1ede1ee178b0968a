#pragma once

#include <vector>

#include "base/vec2.h"
#include "platform/device/input_event.h"

struct SDL_Window;

namespace scrapline {

enum class AppEvent { Paused, Resumed, QuitRequested };

// What has happened since the last poll, in order.
struct WindowEvents {
  std::vector<InputEvent> input;
  std::vector<AppEvent> app;
};

// The game's screen, and the source of its input.
class Window {
 public:
  virtual ~Window() = default;

  virtual WindowEvents Poll() = 0;
  // Of the drawable area, which on a high-density screen has more pixels than the window has points.
  virtual Vec2 PixelSize() const = 0;
  // The pixels that no notch covers: on a desktop, all.
  Rect SafeArea() const { return {{}, PixelSize()}; }

  // Leaves the screen without ending the game. `AppEvent::Paused` follows.
  virtual void Minimize() = 0;
  virtual void KeepScreenOn() = 0;

  // For the renderer.
  virtual SDL_Window* Native() = 0;
};

}  // namespace scrapline
