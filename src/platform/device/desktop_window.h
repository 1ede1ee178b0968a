#pragma once

#include "base/seconds.h"
#include "platform/device/sdl_video.h"
#include "platform/device/window.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace scrapline {

// A resizable portrait window. The mouse and the first finger are the pointer, and Esc is the back key. Minimising
// pauses; closing it, SIGINT and SIGTERM ask to quit. Throws when there is no display.
class DesktopWindow final : public Window {
 public:
  DesktopWindow();

  // Sleeps until there is something to poll, or `limit` has passed.
  void WaitForEvents(Seconds limit);

  WindowEvents Poll() override;
  void Minimize() override;
  void KeepScreenOn() override;
  SDL_Window* Native() override { return native_.get(); }

 private:
  Vec2 FullPixelSize() const override;
  void Translate(const SDL_Event& event, WindowEvents& events);
  void TranslateWindowEvent(const SDL_WindowEvent& event, WindowEvents& events);
  void SetPointerDown(bool down, WindowEvents& events);
  void SetPaused(bool paused, WindowEvents& events);
  Vec2 ToPixels(int x, int y) const;

  SdlVideo video_;
  SdlWindowPtr native_;
  Vec2 pointer_;
  bool pointerDown_ = false;
  bool paused_ = false;
};

}  // namespace scrapline
