/*
 * Turns each batch of a draw list into one SDL geometry call, with an SDL copy of its texture made
 * on first use. `Draw` frees the copies whose originals are gone, uploads what has changed in the
 * textures it needs, and after the last batch moves the preloading one step on. A texture's
 * `uploadedBy_` names the rasteriser whose copy is current but for the listed edits, so one that
 * was last uploaded elsewhere goes up whole.
 */
#include "engine/drawing/rasteriser.h"

#include <SDL_render.h>

#include <stdexcept>
#include <string>

#include "engine/background.h"
#include "engine/drawing/mipmaps.h"

namespace scrapline {
namespace {

void Check(bool succeeded) {
  if (!succeeded) throw std::runtime_error(std::string("Drawing failed: ") + SDL_GetError());
}

SDL_Rect ToSdl(PixelRect area) { return {area.x, area.y, area.width, area.height}; }

// Begins at 1, because 0 in a texture's `uploadedBy_` means that no copy is current.
std::uint64_t NextId() {
  static std::uint64_t last = 0;
  return ++last;
}

}  // namespace

Rasteriser::Rasteriser(SDL_Renderer* renderer) : renderer_(renderer), id_(NextId()) {}

Rasteriser::~Rasteriser() {
  for (const Copy& copy : copies_) SDL_DestroyTexture(copy.texture);
}

void Rasteriser::Draw(const DrawList& list) {
  DropUnusedCopies();
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer_);
  for (const DrawList::Batch& batch : list.Batches()) {
    SDL_Texture* texture = batch.texture ? UpToDateCopy(batch.texture) : nullptr;
    const SDL_BlendMode blend = batch.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    // SDL takes the blend mode from the texture, or from the renderer's draw colour settings when
    // the geometry has none.
    Check((texture ? SDL_SetTextureBlendMode(texture, blend) : SDL_SetRenderDrawBlendMode(renderer_, blend)) == 0);
    const SDL_Rect clip = ToSdl(batch.clip);
    SDL_RenderSetClipRect(renderer_, &clip);

    const DrawList::ScreenVertex& first = batch.vertices.front();
    // Position, colour and uv are interleaved, so all three pointers advance by a whole vertex.
    // `front` needs a batch that is not empty.
    constexpr int kStride = sizeof first;
    Check(SDL_RenderGeometryRaw(renderer_, texture, &first.position.x, kStride,
                                reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                                static_cast<int>(batch.vertices.size()), nullptr, 0, 0) == 0);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  AdvancePreload();
}

void Rasteriser::Preload(const std::vector<TextureRef>& textures) {
  preloads_.insert(preloads_.end(), textures.begin(), textures.end());
}

// While `decoding_` is valid, it belongs to the first of `preloads_`, which must therefore stay in
// front. Collecting the result makes the future invalid, and the same call then uploads the
// texture; the next decoding starts in a later frame.
void Rasteriser::AdvancePreload() {
  if (decoding_.valid()) {
    if (decoding_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    CollectDecoded();
  }
  if (preloads_.empty()) return;
  const TextureRef next = preloads_.front();
  if (next->uploadedBy_ != id_ && next->pixels_.Area().IsEmpty()) {
    // The job gets its own copy of the path and never touches the texture, which this thread may
    // use meanwhile.
    decoding_ = RunSdlJobInBackground([path = next->path_] { return Bitmap::Load(path); });
    return;
  }
  preloads_.erase(preloads_.begin());
  UpToDateCopy(next);
}

// Waits for the decoding under way, and hands its pixels to their texture.
void Rasteriser::CollectDecoded() {
  Texture& texture = *preloads_.front();
  try {
    Bitmap decoded = decoding_.get();
    if (decoded.Area() != PixelRect{0, 0, texture.Width(), texture.Height()}) throw std::length_error(texture.path_);
    // Pixels that were loaded in the meantime stay, since they may already hold edits.
    if (texture.pixels_.Area().IsEmpty()) texture.pixels_ = std::move(decoded);
  } catch (const std::exception&) {
    // The game may never show it. If it does, that frame decodes it again and reports why it cannot.
    preloads_.erase(preloads_.begin());
  }
}

SDL_Texture* Rasteriser::UpToDateCopy(const TextureRef& texture) {
  auto copy = std::find_if(copies_.begin(), copies_.end(), [&](const Copy& c) { return c.original.lock() == texture; });
  if (copy == copies_.end()) {
    SDL_Texture* made = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture->Width(),
                                          texture->Height());
    Check(made != nullptr);
    SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
    copy = copies_.insert(copies_.end(), {texture, made});
  }
  Upload(*texture, copy->texture);
  return copy->texture;
}

void Rasteriser::Upload(Texture& texture, SDL_Texture* copy) {
  if (texture.uploadedBy_ != id_) {
    // The frame needs the very texture that is being decoded: waiting for it is cheaper than
    // decoding it twice. If that failed, `Decode` tries again and throws.
    if (decoding_.valid() && preloads_.front().get() == &texture) CollectDecoded();
    texture.Decode();
    texture.edited_ = {texture.pixels_.Area()};
  }
  for (const PixelRect area : texture.edited_) {
    const SDL_Rect target = ToSdl(area);
    Check(SDL_UpdateTexture(copy, &target, &texture.pixels_.At(area.x, area.y), texture.Width() * sizeof(Rgba8)) == 0);
  }
  // An upload changes only the full-size level, so the smaller ones are made anew after it.
  if (!texture.edited_.empty() && !texture.path_.empty()) AddMipmaps(copy);
  texture.edited_.clear();
  texture.uploadedBy_ = id_;
  if (!texture.keepsPixels_) texture.pixels_ = {};
}

void Rasteriser::DropUnusedCopies() {
  std::erase_if(copies_, [](const Copy& copy) {
    if (!copy.original.expired()) return false;
    SDL_DestroyTexture(copy.texture);
    return true;
  });
}

}  // namespace scrapline
