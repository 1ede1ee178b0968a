/*
 * Hands over the queued events and creates a hidden SDL window on first demand.
 */
#include "platform/device/virtual_window.h"

#include <SDL.h>

#include <utility>

namespace scrapline {

WindowEvents VirtualWindow::Poll() { return std::exchange(pending_, {}); }

SDL_Window* VirtualWindow::Native() {
  if (!native_) {
    // SDL's video must be running before a window is created.
    video_ = std::make_unique<SdlVideo>(SdlVideo::Output::Offscreen);
    native_ = CreateSdlWindow(pixelSize_, SDL_WINDOW_HIDDEN);
  }
  return native_.get();
}

}  // namespace scrapline
