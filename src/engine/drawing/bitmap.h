// Pixels in main memory. Unlike the world, pictures count their rows from the top.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/color.h"
#include "base/vec2.h"

namespace scrapline {

// One pixel, alpha not premultiplied.
struct Rgba8 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  static constexpr Rgba8 From(Color color) {
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5F); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
  }

  constexpr Color ToColor() const { return {r / 255.0F, g / 255.0F, b / 255.0F, a / 255.0F}; }
  friend constexpr bool operator==(Rgba8, Rgba8) = default;
};

// Whole pixels, from a picture's top left corner.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
  friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Rgba8 fill = {});

  // Both throw when the file cannot be read or written.
  static Bitmap Load(const std::string& path);
  void SavePng(const std::string& path) const;

  int Width() const { return width_; }
  int Height() const { return height_; }
  PixelRect Area() const { return {0, 0, width_, height_}; }
  bool Contains(PixelRect area) const;

  // Not range-checked: these stand in inner loops.
  Rgba8& At(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  const Rgba8& At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

  // These throw for an area that reaches outside its bitmap.
  Bitmap Crop(PixelRect area) const;
  void Fill(PixelRect area, Rgba8 color);
  void Paste(const Bitmap& source, PixelRect sourceArea, int x, int y);

 private:
  void Require(PixelRect area) const;

  int width_ = 0;
  int height_ = 0;
  std::vector<Rgba8> pixels_;
};

}  // namespace scrapline
