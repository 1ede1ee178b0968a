/*
 * Draws lists into a window through a rasteriser, then either presents the result or reads it
 * back. When the renderer's output has the size that the window asks for, the list is drawn
 * straight into it. Otherwise it goes into a texture of the wanted size, which is then stretched
 * over the output. That texture is kept from frame to frame and replaced when the wanted size
 * changes.
 */
#include "engine/drawing/window_renderer.h"

#include <SDL_opengl.h>
#include <SDL_render.h>
#include <fmt/core.h>

#include <stdexcept>
#include <string_view>

#include "engine/drawing/driver_leaks.h"

namespace scrapline {
namespace {

SDL_Renderer* CreateRenderer(Window& window, WindowRenderer::Pacing pacing) {
  const Uint32 flags = pacing == WindowRenderer::Pacing::VerticalSync ? SDL_RENDERER_PRESENTVSYNC : 0;
  SDL_Renderer* renderer = SDL_CreateRenderer(window.Native(), -1, flags);
  if (!renderer) throw std::runtime_error(fmt::format("cannot draw into the window: {}", SDL_GetError()));
  // SDL's own software renderer reads past the end of a texture on our triangles, and crashes. Mesa's is fine.
  if (SDL_RendererInfo info{}; SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE)) {
    // Nothing owns the renderer yet, so it has to be destroyed by hand before the throw.
    SDL_DestroyRenderer(renderer);
    throw std::runtime_error("there is no OpenGL driver to draw with (libgl1-mesa-dri has one for any machine)");
  }
  KeepDriverLoadedForLeakCheck();
  return renderer;
}

}  // namespace

WindowRenderer::WindowRenderer(Window& window, Pacing pacing)
    : window_(window),
      renderer_(CreateRenderer(window, pacing), SDL_DestroyRenderer),
      rasteriser_(renderer_.get()),
      smallPicture_(nullptr, SDL_DestroyTexture) {}

void WindowRenderer::Present(const DrawList& list) {
  Draw(list);
  SDL_RenderPresent(renderer_.get());
}

// Reads the pixels before any present, after which the back buffer's content is undefined. The
// bitmap has the size of the renderer's output, even when the list was drawn at a lower
// resolution.
Bitmap WindowRenderer::Capture(const DrawList& list) {
  Draw(list);
  SDL_Rect all{};
  SDL_GetRendererOutputSize(renderer_.get(), &all.w, &all.h);
  Bitmap picture(all.w, all.h);
  const int pitch = all.w * static_cast<int>(sizeof(Rgba8));
  if (SDL_RenderReadPixels(renderer_.get(), &all, SDL_PIXELFORMAT_RGBA32, &picture.At(0, 0), pitch) != 0) {
    throw std::runtime_error(fmt::format("cannot read the window's picture: {}", SDL_GetError()));
  }
  return picture;
}

bool WindowRenderer::HasGraphicsCard() const {
  // Without a current OpenGL context there is no driver name to ask for, and the answer is true. A
  // missing name also counts as a graphics card.
  if (!SDL_GL_GetCurrentContext()) return true;
  // OpenGL tells of its software drivers only by their names.
  auto* getString = reinterpret_cast<decltype(glGetString)*>(SDL_GL_GetProcAddress("glGetString"));
  const auto* name = reinterpret_cast<const char*>(getString(GL_RENDERER));
  const std::string_view driver = name ? name : "";
  return !driver.starts_with("llvmpipe") && !driver.starts_with("softpipe");
}

void WindowRenderer::Draw(const DrawList& list) {
  const PixelRect wanted{0, 0, static_cast<int>(window_.PixelSize().x), static_cast<int>(window_.PixelSize().y)};
  PixelRect output;
  SDL_GetRendererOutputSize(renderer_.get(), &output.width, &output.height);
  if (output == wanted) {
    rasteriser_.Draw(list);
  } else {
    DrawStretched(list, wanted);
  }
}

void WindowRenderer::DrawStretched(const DrawList& list, PixelRect size) {
  // Making a render target is costly, so it happens only when the size differs from the last one.
  if (size != smallPictureSize_) {
    smallPicture_.reset(
        SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, size.width, size.height));
    if (!smallPicture_) throw std::runtime_error(fmt::format("cannot draw at a lower resolution: {}", SDL_GetError()));
    // Linear filtering smooths the picture as it is stretched.
    SDL_SetTextureScaleMode(smallPicture_.get(), SDL_ScaleModeLinear);
    smallPictureSize_ = size;
  }
  SDL_SetRenderTarget(renderer_.get(), smallPicture_.get());
  rasteriser_.Draw(list);
  // The target must be the window again before the copy, because a texture cannot be drawn into
  // itself, and because `Present` and `Capture` work on the window.
  SDL_SetRenderTarget(renderer_.get(), nullptr);
  SDL_RenderCopy(renderer_.get(), smallPicture_.get(), nullptr, nullptr);
}

}  // namespace scrapline
