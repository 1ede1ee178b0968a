#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace scrapline {

struct Texel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

// A picture in memory: straight alpha, rows from the top.
class Image {
 public:
  Image(int width, int height, Texel fill = {});

  // Draws an SVG document at the size that its root states. Throws when it cannot be read.
  static Image FromSvg(const std::string& document);

  int Width() const { return width_; }
  int Height() const { return height_; }
  Texel& At(int x, int y) { return texels_[y * width_ + x]; }
  const Texel& At(int x, int y) const { return texels_[y * width_ + x]; }

  // Gives the clear texels around the shapes their neighbours' colour, so that filtering draws no dark fringe.
  void BleedColor();

  // Copies `source` to (left, top) and repeats its edge `margin` texels outward.
  void PasteExtruded(const Image& source, int left, int top, int margin);

  // Lays `source` over this image, which must be opaque.
  void Blend(const Image& source, int left, int top);

  // Writes a JPEG when the path ends in ".jpg", else a PNG.
  void Save(const std::string& path) const;

 private:
  int width_;
  int height_;
  std::vector<Texel> texels_;
};

}  // namespace scrapline
