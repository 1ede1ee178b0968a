#include "platform/device/sdl_video.h"

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>
#include <string_view>

namespace scrapline {
namespace {

// With no display, SDL falls back on a driver that shows nothing. That is only wanted when it was asked for.
bool FellBackToNoDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return (driver == "offscreen" || driver == "dummy") && !(wanted && *wanted);
}

}  // namespace

SdlVideo::SdlVideo(Output output) {
  if (output == Output::Offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads SDL's events here, so a signal turned into one would be lost.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(fmt::format("there is no display to open a window on: {}", SDL_GetError()));
  }
  if (FellBackToNoDisplay()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("there is no display to open a window on");
  }
}

SdlVideo::~SdlVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

void SdlWindowDeleter::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }

SdlWindowPtr CreateSdlWindow(Vec2 size, std::uint32_t flags) {
  SdlWindowPtr window(SDL_CreateWindow("Scrapline", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       static_cast<int>(size.x), static_cast<int>(size.y), flags));
  if (!window) throw std::runtime_error(fmt::format("cannot open a window: {}", SDL_GetError()));
  return window;
}

}  // namespace scrapline
