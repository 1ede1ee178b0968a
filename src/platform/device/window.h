#pragma once

#include <cmath>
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

  // The pixels that the game draws and that input counts. A high-density screen has more than the window has points.
  Vec2 PixelSize() const {
    const Vec2 size = FullPixelSize() / (halfResolution_ ? 2 : 1);
    return {std::max(1.0F, std::floor(size.x)), std::max(1.0F, std::floor(size.y))};
  }
  // From now on the picture has half as many pixels each way, and is stretched over the whole window.
  void HalveResolution() { halfResolution_ = true; }

  // Leaves the screen without ending the game. `AppEvent::Paused` follows.
  virtual void Minimize() = 0;
  virtual void KeepScreenOn() = 0;

  // For the renderer.
  virtual SDL_Window* Native() = 0;

  int targetFrameRate = 60;

 private:
  virtual Vec2 FullPixelSize() const = 0;

  bool halfResolution_ = false;
};

}  // namespace scrapline
