#include "engine/drawing/window_renderer.h"

#include <SDL_render.h>
#include <fmt/core.h>

#include <stdexcept>

namespace scrapline {
namespace {

SDL_Renderer* CreateRenderer(Window& window, WindowRenderer::Pacing pacing) {
  const Uint32 flags = pacing == WindowRenderer::Pacing::VerticalSync ? SDL_RENDERER_PRESENTVSYNC : 0;
  SDL_Renderer* renderer = SDL_CreateRenderer(window.Native(), -1, flags);
  if (!renderer) throw std::runtime_error(fmt::format("cannot draw into the window: {}", SDL_GetError()));
  return renderer;
}

}  // namespace

WindowRenderer::WindowRenderer(Window& window, Pacing pacing)
    : renderer_(CreateRenderer(window, pacing), SDL_DestroyRenderer), rasteriser_(renderer_.get()) {}

void WindowRenderer::Present(const DrawList& list) {
  rasteriser_.Draw(list);
  SDL_RenderPresent(renderer_.get());
}

Bitmap WindowRenderer::Capture(const DrawList& list) {
  rasteriser_.Draw(list);
  SDL_Rect all{};
  SDL_GetRendererOutputSize(renderer_.get(), &all.w, &all.h);
  Bitmap picture(all.w, all.h);
  const int pitch = all.w * static_cast<int>(sizeof(Rgba8));
  if (SDL_RenderReadPixels(renderer_.get(), &all, SDL_PIXELFORMAT_RGBA32, &picture.At(0, 0), pitch) != 0) {
    throw std::runtime_error(fmt::format("cannot read the window's picture: {}", SDL_GetError()));
  }
  return picture;
}

}  // namespace scrapline
