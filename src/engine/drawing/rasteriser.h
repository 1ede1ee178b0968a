#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <vector>

#include "engine/drawing/draw_list.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace scrapline {

// Draws lists with a renderer, which must outlive it, and keeps that renderer's copies of the textures.
class Rasteriser {
 public:
  explicit Rasteriser(SDL_Renderer* renderer);
  ~Rasteriser();
  Rasteriser(const Rasteriser&) = delete;
  Rasteriser& operator=(const Rasteriser&) = delete;

  // Clears the renderer's target to black and draws the list; presenting is up to the caller. Throws when the renderer
  // fails or a picture cannot be decoded.
  void Draw(const DrawList& list);

  // Readies the textures, in this order, before they are drawn: each is decoded on another thread and uploaded by a
  // later Draw, so only one at a time is in main memory. One that cannot be decoded fails when it is drawn.
  void Preload(const std::vector<TextureRef>& textures);
  bool IsPreloading() const { return !preloads_.empty(); }

 private:
  struct Copy {
    std::weak_ptr<Texture> original;
    SDL_Texture* texture;
  };

  SDL_Texture* UpToDateCopy(const TextureRef& texture);
  void Upload(Texture& texture, SDL_Texture* copy);
  void DropUnusedCopies();
  void AdvancePreload();
  void CollectDecoded();

  SDL_Renderer* renderer_;
  std::uint64_t id_;
  std::vector<Copy> copies_;
  std::vector<TextureRef> preloads_;
  std::future<Bitmap> decoding_;  // the first of `preloads_`
};

}  // namespace scrapline
