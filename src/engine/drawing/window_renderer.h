#pragma once

#include <memory>

#include "engine/drawing/rasteriser.h"
#include "platform/device/window.h"

namespace scrapline {

// Draws lists into a window, real or virtual, which must outlive it. At half resolution the picture is stretched
// over it. Throws when no renderer can be made.
class WindowRenderer {
 public:
  enum class Pacing { Free, VerticalSync };

  explicit WindowRenderer(Window& window, Pacing pacing = Pacing::Free);

  void Present(const DrawList& list);
  // Draws the list and reads the whole window back, without presenting it.
  Bitmap Capture(const DrawList& list);

  // See Rasteriser::Preload.
  void Preload(const std::vector<TextureRef>& textures) { rasteriser_.Preload(textures); }
  bool IsPreloading() const { return rasteriser_.IsPreloading(); }
  // False when the processor does the drawing, so that every texture takes up main memory.
  bool HasGraphicsCard() const;

 private:
  void Draw(const DrawList& list);
  void DrawStretched(const DrawList& list, PixelRect size);

  Window& window_;
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_;
  Rasteriser rasteriser_;
  std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> smallPicture_;
  PixelRect smallPictureSize_;
};

}  // namespace scrapline
