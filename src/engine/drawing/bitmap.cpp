/*
 * Loads, saves and copies pixels held as tightly packed RGBA rows. Loaded files are converted to
 * that layout first. Crop, Fill and Paste check their areas up front and then work row by row
 * through the unchecked At, so the checks must stay ahead of the first access.
 */
#include "engine/drawing/bitmap.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <cstring>
#include <stdexcept>

#include "engine/drawing/surface.h"

namespace scrapline {

Bitmap::Bitmap(int width, int height, Rgba8 fill) : width_(width), height_(height) {
  if (width < 0 || height < 0) throw std::invalid_argument("a bitmap cannot have a negative size");
  // Widened before multiplying: 50000 by 50000 would overflow an int.
  pixels_.assign(static_cast<std::size_t>(width) * height, fill);
}

Bitmap Bitmap::Load(const std::string& path) {
  // Left to the first load, two threads could set the decoder up at once.
  [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG);
  Surface file(IMG_Load(path.c_str()));
  if (!file) throw std::runtime_error(fmt::format("Cannot read the picture {}: {}", path, IMG_GetError()));
  const bool isRgba = file->format->format == SDL_PIXELFORMAT_RGBA32;
  // A file already in RGBA is handed over with release(), so that only one of the two surfaces
  // frees it; otherwise `file` still frees the unconverted one.
  const Surface rgba(isRgba ? file.release() : SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) throw std::runtime_error(fmt::format("Cannot convert the picture {}: {}", path, SDL_GetError()));
  Bitmap bitmap(rgba->w, rgba->h);
  for (int y = 0; y < rgba->h; ++y) {
    // Copied by rows because a surface's pitch may exceed the width of its pixels.
    std::memcpy(&bitmap.At(0, y), static_cast<const char*>(rgba->pixels) + y * rgba->pitch, rgba->w * sizeof(Rgba8));
  }
  return bitmap;
}

void Bitmap::SavePng(const std::string& path) const {
  // The surface only reads the pixels.
  const Surface view(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba8*>(pixels_.data()), width_, height_, 32,
                                                        width_ * sizeof(Rgba8), SDL_PIXELFORMAT_RGBA32));
  if (!view || IMG_SavePNG(view.get(), path.c_str()) != 0) {
    throw std::runtime_error(fmt::format("Cannot write the picture {}: {}", path, IMG_GetError()));
  }
}

bool Bitmap::Contains(PixelRect area) const {
  // Subtracting cannot overflow here, as x and y are known not to be negative, whereas x + width
  // could. In a bitmap 10 wide, x = 8 leaves room for 2; an empty area at x = 10 still counts as
  // inside.
  return area.x >= 0 && area.y >= 0 && area.width >= 0 && area.height >= 0 && area.width <= width_ - area.x &&
         area.height <= height_ - area.y;
}

void Bitmap::Require(PixelRect area) const {
  if (!Contains(area)) throw std::out_of_range("the area reaches outside the bitmap");
}

Bitmap Bitmap::Crop(PixelRect area) const {
  Require(area);
  Bitmap part(area.width, area.height);
  part.Paste(*this, area, 0, 0);
  return part;
}

void Bitmap::Fill(PixelRect area, Rgba8 color) {
  Require(area);
  // An empty area may start just past the last column or row, where At has no pixel to refer to.
  if (area.IsEmpty()) return;
  for (int row = 0; row < area.height; ++row) std::fill_n(&At(area.x, area.y + row), area.width, color);
}

void Bitmap::Paste(const Bitmap& source, PixelRect sourceArea, int x, int y) {
  // Both areas are checked before the first write, so a throw leaves this bitmap unchanged.
  source.Require(sourceArea);
  Require({x, y, sourceArea.width, sourceArea.height});
  if (sourceArea.IsEmpty()) return;
  for (int row = 0; row < sourceArea.height; ++row) {
    std::copy_n(&source.At(sourceArea.x, sourceArea.y + row), sourceArea.width, &At(x, y + row));
  }
}

}  // namespace scrapline
