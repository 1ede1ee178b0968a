/*
 * Lets a `std::unique_ptr` own an SDL surface and free it through SDL.
 */
#pragma once

#include <SDL_surface.h>

#include <memory>

namespace scrapline {

struct FreeSurface {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

}  // namespace scrapline
