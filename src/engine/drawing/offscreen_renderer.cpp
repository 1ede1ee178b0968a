/*
 * Brings up SDL's video subsystem, makes a hidden window with a renderer, and reads each drawn
 * list back as a bitmap. Members are built in the order they are declared, video first, and
 * destroyed in reverse, so the rasteriser frees its textures before the renderer, the window and
 * the subsystem go.
 */
#include "engine/drawing/offscreen_renderer.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace scrapline {
namespace {

[[noreturn]] void Fail() { throw std::runtime_error(std::string("Cannot draw off screen: ") + SDL_GetError()); }

template <class T>
T* Made(T* made) {
  if (!made) Fail();
  return made;
}

}  // namespace

OffscreenRenderer::Video::Video() {
  // Hints count only before video starts, so a subsystem that already runs keeps its driver. SDL
  // counts initialisations, and the destructor gives back just this one.
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail();
}

OffscreenRenderer::Video::~Video() {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

OffscreenRenderer::OffscreenRenderer(int width, int height)
    : width_(width),
      height_(height),
      window_(Made(SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_HIDDEN)), SDL_DestroyWindow),
      renderer_(Made(SDL_CreateRenderer(window_.get(), -1, 0)), SDL_DestroyRenderer),
      rasteriser_(renderer_.get()) {}

Bitmap OffscreenRenderer::Render(const DrawList& list) {
  rasteriser_.Draw(list);
  Bitmap picture(width_, height_);
  const int pitch = width_ * static_cast<int>(sizeof(Rgba8));
  if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, &picture.At(0, 0), pitch) != 0) Fail();
  return picture;
}

}  // namespace scrapline
