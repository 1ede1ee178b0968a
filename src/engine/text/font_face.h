#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/vec2.h"

struct _TTF_Font;

namespace scrapline {

// How much of each pixel a glyph covers, from 0 to 1, in rows from the top.
struct Coverage {
  int left = 0;  // pixels from the pen to the left edge
  int top = 0;   // pixels from the baseline up to the top edge
  int width = 0;
  int height = 0;
  std::vector<float> values;
};

// One installed font. Lengths are in ems, the same at every size.
class FontFace {
 public:
  // Throws when the font is not installed.
  FontFace(const std::string& family, const std::string& style);

  bool Has(char32_t code) const;
  float Advance(char32_t code) const;
  float Kerning(char32_t left, char32_t right) const;
  // Trimmed to its ink.
  Coverage Render(char32_t code, int pixelSize);

 private:
  struct Close {
    void operator()(_TTF_Font* font) const;
  };
  using Font = std::unique_ptr<_TTF_Font, Close>;

  Font measuring_;
  Font rendering_;
  int renderingSize_ = 0;
};

}  // namespace scrapline
