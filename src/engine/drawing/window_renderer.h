#pragma once

#include <memory>

#include "engine/drawing/rasteriser.h"
#include "platform/device/window.h"

namespace scrapline {

// Draws lists into a window, real or virtual, which must outlive it. Throws when no renderer can be made.
class WindowRenderer {
 public:
  enum class Pacing { Free, VerticalSync };

  explicit WindowRenderer(Window& window, Pacing pacing = Pacing::Free);

  void Present(const DrawList& list);
  // Draws the list and reads the whole window back, without presenting it.
  Bitmap Capture(const DrawList& list);

 private:
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_;
  Rasteriser rasteriser_;
};

}  // namespace scrapline
