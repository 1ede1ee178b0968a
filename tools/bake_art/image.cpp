/*
 * Keeps a picture as rows of four-byte texels without padding, the layout of SDL's RGBA32, so that
 * SDL can fill and save it directly. A picture comes from an SVG or starts as a plain fill, and is
 * then bled, pasted or blended texel by texel. A surface that SDL cannot make and a save that
 * fails both end in an exception.
 */
#include "image.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace scrapline {
namespace {

constexpr int kBleedTexels = 5;
constexpr int kJpegQuality = 90;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Turns a null surface into an exception with SDL's message, so the owner it returns always holds
// one.
Surface Own(SDL_Surface* surface) {
  if (!surface) throw std::runtime_error(SDL_GetError());
  return {surface, SDL_FreeSurface};
}

// Weighs the two by alpha out of 255 and rounds down: 200 over 100 at alpha 128 gives 38300 / 255
// = 150.
std::uint8_t Mix(int under, int over, int alpha) { return (over * alpha + under * (255 - alpha)) / 255; }

}  // namespace

Image::Image(int width, int height, Texel fill) : width_(width), height_(height), texels_(width * height, fill) {}

Image Image::FromSvg(const std::string& document) {
  SDL_RWops* stream = SDL_RWFromConstMem(document.data(), static_cast<int>(document.size()));
  SDL_Surface* loaded = IMG_LoadSVG_RW(stream);
  // Closed before the result is checked, so a failed load does not leak the stream.
  SDL_RWclose(stream);
  const Surface drawn = Own(loaded);

  Image image(drawn->w, drawn->h);
  SDL_ConvertPixels(drawn->w, drawn->h, drawn->format->format, drawn->pixels, drawn->pitch, SDL_PIXELFORMAT_RGBA32,
                    image.texels_.data(), drawn->w * sizeof(Texel));
  return image;
}

void Image::BleedColor() {
  // Alpha cannot serve as this mark, because a texel that has borrowed its colour keeps alpha 0.
  std::vector<char> colored(texels_.size());
  std::transform(texels_.begin(), texels_.end(), colored.begin(), [](Texel texel) { return texel.a > 0; });

  for (int pass = 0; pass < kBleedTexels; ++pass) {
    // Donors are fixed at the start of a pass, so colour moves one texel per pass. With the live
    // marks it would run along a whole row in a single scan.
    const std::vector<char> donors = colored;
    const auto takeFrom = [&](int index, int donor) {
      if (colored[index] || !donors[donor]) return;
      texels_[index] = texels_[donor];
      texels_[index].a = 0;
      colored[index] = true;
    };
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        const int index = y * width_ + x;
        // The first donor wins, in the order left, right, above, below.
        if (x > 0) takeFrom(index, index - 1);
        if (x + 1 < width_) takeFrom(index, index + 1);
        if (y > 0) takeFrom(index, index - width_);
        if (y + 1 < height_) takeFrom(index, index + width_);
      }
    }
  }
}

void Image::PasteExtruded(const Image& source, int left, int top, int margin) {
  for (int y = -margin; y < source.height_ + margin; ++y) {
    for (int x = -margin; x < source.width_ + margin; ++x) {
      // Clamping repeats the nearest edge texel: x = -3 reads column 0, and corners repeat the
      // corner texel. The target needs room for the margin on all four sides.
      At(left + x, top + y) = source.At(std::clamp(x, 0, source.width_ - 1), std::clamp(y, 0, source.height_ - 1));
    }
  }
}

void Image::Blend(const Image& source, int left, int top) {
  for (int y = 0; y < source.height_; ++y) {
    for (int x = 0; x < source.width_; ++x) {
      const Texel over = source.At(x, y);
      Texel& under = At(left + x, top + y);
      // The result is opaque whatever lay beneath, which suits a target with a solid background.
      under = {Mix(under.r, over.r, over.a), Mix(under.g, over.g, over.a), Mix(under.b, over.b, over.a), 255};
    }
  }
}

void Image::Save(const std::string& path) const {
  // The surface only borrows the texels, and saving does not write to them.
  const Surface view = Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Texel*>(texels_.data()), width_, height_, 32,
                                                              width_ * sizeof(Texel), SDL_PIXELFORMAT_RGBA32));
  // Only the exact ending ".jpg" gives a JPEG; any other name gets PNG data.
  const int status = path.ends_with(".jpg") ? IMG_SaveJPG(view.get(), path.c_str(), kJpegQuality)
                                            : IMG_SavePNG(view.get(), path.c_str());
  if (status != 0) throw std::runtime_error(path + ": " + SDL_GetError());
}

}  // namespace scrapline
