#pragma once

#include <memory>

#include "platform/device/sdl_video.h"
#include "platform/device/window.h"

namespace scrapline {

// The window of a test or a script: it needs no display, and its events are those that are pushed into it.
class VirtualWindow final : public Window {
 public:
  explicit VirtualWindow(Vec2 pixelSize) : pixelSize_(pixelSize) {}

  void Push(const InputEvent& event) { pending_.input.push_back(event); }
  void Push(AppEvent event) { pending_.app.push_back(event); }
  bool IsScreenKeptOn() const { return screenKeptOn_; }

  WindowEvents Poll() override;
  void Minimize() override { Push(AppEvent::Paused); }
  void KeepScreenOn() override { screenKeptOn_ = true; }
  // Made on first use, off screen.
  SDL_Window* Native() override;

 private:
  Vec2 FullPixelSize() const override { return pixelSize_; }

  Vec2 pixelSize_;
  WindowEvents pending_;
  bool screenKeptOn_ = false;
  std::unique_ptr<SdlVideo> video_;
  SdlWindowPtr native_;
};

}  // namespace scrapline
