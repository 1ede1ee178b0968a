// What the two kinds of window share.
#pragma once

#include <cstdint>
#include <memory>

#include "base/vec2.h"

struct SDL_Window;

namespace scrapline {

// Keeps SDL's video running. Throws when it cannot start.
class SdlVideo {
 public:
  enum class Output { Display, Offscreen };

  explicit SdlVideo(Output output);
  ~SdlVideo();
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;
};

struct SdlWindowDeleter {
  void operator()(SDL_Window* window) const;
};
using SdlWindowPtr = std::unique_ptr<SDL_Window, SdlWindowDeleter>;

// `size` is in points, `flags` are SDL's. Throws when it fails.
SdlWindowPtr CreateSdlWindow(Vec2 size, std::uint32_t flags);

}  // namespace scrapline
