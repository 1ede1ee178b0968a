#pragma once

#include <memory>

#include "engine/drawing/rasteriser.h"

struct SDL_Window;

namespace scrapline {

// Draws into memory, with no display: for screenshots, tests and the benchmark. Throws when no renderer can be made.
class OffscreenRenderer {
 public:
  OffscreenRenderer(int width, int height);

  // Returns when the picture is complete.
  Bitmap Render(const DrawList& list);

 private:
  struct Video {
    Video();
    ~Video();
  };

  int width_;
  int height_;
  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_;
  Rasteriser rasteriser_;
};

}  // namespace scrapline
