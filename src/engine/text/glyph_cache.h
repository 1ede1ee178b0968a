#pragma once

#include <compare>
#include <map>

#include "engine/current.h"
#include "engine/drawing/texture.h"
#include "engine/text/font_face.h"

namespace scrapline {

// Rendered glyphs, white, all on one page so that all text shares a draw call. When the page is full a new one is
// begun; the old one lives on for as long as meshes use it.
class GlyphCache : public Current<GlyphCache> {
 public:
  static constexpr int kLargestPixelSize = 256;

  struct Glyph {
    Rect area;  // pixels from the pen, y up; a point for a glyph without ink
    Rect uv;
  };

  // Large enough for any one glyph by default.
  explicit GlyphCache(int pageSize = 2048) : pageSize_(pageSize) {}

  // The glyph lies on what `Page` is after this call. For `spread`, see `Fonts::Render`.
  Glyph Find(char32_t code, int pixelSize, float spread);
  const TextureRef& Page();

 private:
  struct Key {
    char32_t code;
    int pixelSize;
    int spreadSteps;

    friend auto operator<=>(const Key&, const Key&) = default;
  };

  struct Shelf {
    int y;
    int height;
    int used;
  };

  Glyph Store(const Coverage& coverage);
  PixelRect Allocate(int width, int height);

  int pageSize_;
  TextureRef page_;
  std::vector<Shelf> shelves_;
  std::map<Key, Glyph> glyphs_;
};

}  // namespace scrapline
