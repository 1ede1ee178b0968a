#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/drawing/bitmap.h"

namespace scrapline {

// A picture that triangles can show. It needs no renderer: a `Rasteriser` uploads it when it is first drawn, and
// after that only the areas that were edited.
class Texture {
 public:
  explicit Texture(Bitmap pixels);
  // Reads only the size of the PNG file; it is decoded when first needed. Throws when it is not a PNG file.
  explicit Texture(std::string path);

  int Width() const { return width_; }
  int Height() const { return height_; }

  // The texture coordinates of `texels`: `min` is those of its lower left corner, so `min.y` is the greater.
  Rect Uv(PixelRect texels) const;

  // A file's pixels leave main memory once they are uploaded, unless this or `KeepPixels` has been called.
  const Bitmap& Pixels();
  // Keeps a file's pixels in main memory from when they are next decoded, without decoding them now: for a page that
  // is preloaded and whose pixels a frame will need.
  void KeepPixels() { keepsPixels_ = true; }

  // The pixels, of which the caller may change `area` before the next frame is drawn.
  Bitmap& Edit(PixelRect area);

  // Decodes a file now, so that the frame that first draws it does not have to.
  void Decode();
  // Frees a file's pixels until they are next needed. A file that has been edited would lose its edits.
  void ForgetPixels();

 private:
  friend class Rasteriser;

  std::string path_;
  int width_ = 0;
  int height_ = 0;
  Bitmap pixels_;
  bool keepsPixels_ = false;
  std::uint64_t uploadedBy_ = 0;  // the rasteriser whose copy lacks only `edited_`; 0 for none
  std::vector<PixelRect> edited_;
};

using TextureRef = std::shared_ptr<Texture>;

}  // namespace scrapline
