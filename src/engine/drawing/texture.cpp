/*
 * Holds a picture's pixels and the record of what a rasteriser has yet to upload. A texture from a
 * file knows its size from the header alone and decodes its pixels on demand; one from a bitmap
 * has no path and always keeps them. `Edit` lists the changed areas, which the rasteriser uploads
 * and clears.
 */
#include "engine/drawing/texture.h"

#include <array>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <tuple>
#include <utility>

namespace scrapline {
namespace {

// With more edits than this since the last upload, nobody is drawing the texture; it will be uploaded whole.
constexpr std::size_t kMaxEditedAreas = 512;

// A PNG file begins with its signature and the chunk that holds its size, as two big-endian numbers.
std::pair<int, int> ReadPngSize(const std::string& path) {
  // The length is explicit because the text contains zero bytes, which would otherwise end it
  // early.
  constexpr std::string_view kStart("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  std::array<char, kStart.size() + 8> header{};
  std::ifstream file(path, std::ios::binary);
  if (!file.read(header.data(), header.size()) || std::string_view(header.data(), kStart.size()) != kStart) {
    throw std::runtime_error("Cannot read the picture " + path);
  }
  const auto numberAt = [&](std::size_t start) {
    std::uint32_t number = 0;
    // The bytes 0, 0, 2, 238 give 2 * 256 + 238 = 750. Without the cast, a signed `char` would
    // turn 238 negative.
    for (std::size_t i = start; i < start + 4; ++i) number = number << 8 | static_cast<std::uint8_t>(header[i]);
    return static_cast<int>(number);
  };
  return {numberAt(kStart.size()), numberAt(kStart.size() + 4)};
}

}  // namespace

Texture::Texture(Bitmap pixels)
    : width_(pixels.Width()), height_(pixels.Height()), pixels_(std::move(pixels)), keepsPixels_(true) {}

Texture::Texture(std::string path) : path_(std::move(path)) { std::tie(width_, height_) = ReadPngSize(path_); }

Rect Texture::Uv(PixelRect texels) const {
  const auto at = [this](int x, int y) {
    return Vec2{static_cast<float>(x) / width_, static_cast<float>(y) / height_};
  };
  // Rows count downwards from the top. In a texture 100 high, texels from row 20 with a height of
  // 30 get a `min.y` of 0.5 and a `max.y` of 0.2.
  return {at(texels.x, texels.y + texels.height), at(texels.x + texels.width, texels.y)};
}

void Texture::Decode() {
  if (path_.empty() || !pixels_.Area().IsEmpty()) return;
  Bitmap decoded = Bitmap::Load(path_);
  if (decoded.Width() != width_ || decoded.Height() != height_) {
    throw std::runtime_error("The picture " + path_ + " has changed its size");
  }
  pixels_ = std::move(decoded);
}

void Texture::ForgetPixels() {
  if (path_.empty()) return;
  pixels_ = {};
  keepsPixels_ = false;
}

const Bitmap& Texture::Pixels() {
  Decode();
  keepsPixels_ = true;
  return pixels_;
}

Bitmap& Texture::Edit(PixelRect area) {
  if (!Pixels().Contains(area)) throw std::out_of_range("the edited area reaches outside the texture");
  if (edited_.size() == kMaxEditedAreas) uploadedBy_ = 0;
  // With no current copy the next upload is a whole one, so single areas need no record.
  if (uploadedBy_ == 0) {
    edited_.clear();
  } else if (!area.IsEmpty()) {
    edited_.push_back(area);
  }
  return pixels_;
}

}  // namespace scrapline
