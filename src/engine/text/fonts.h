#pragma once

#include <map>
#include <set>
#include <unordered_map>
#include <utility>

#include "engine/current.h"
#include "engine/text/font_face.h"

namespace scrapline {

// The game's typeface: Comfortaa Bold; Manrope SemiBold for Cyrillic, whose lowercase Comfortaa draws in its
// italic forms (its т is an m, its и a u); and WenQuanYi Micro Hei for the characters that neither has. Making it
// throws when any of them is not installed. Lengths are in ems.
class Fonts : public Current<Fonts> {
 public:
  Fonts();

  bool Has(char32_t code) { return Describe(code).face != nullptr; }
  // Logs a character that neither font has as an error, once. It is drawn as a question mark.
  void ReportIfMissing(char32_t code);

  float Advance(char32_t code);
  float Kerning(char32_t left, char32_t right);
  // `spread` thickens the glyph by that many pixels all round, with round corners.
  Coverage Render(char32_t code, int pixelSize, float spread);

 private:
  struct Character {
    FontFace* face = nullptr;
    float advance = 0;
  };

  FontFace* FaceFor(char32_t code);
  const Character& Describe(char32_t code);

  FontFace main_;
  FontFace cyrillic_;
  FontFace fallback_;
  std::unordered_map<char32_t, Character> characters_;
  std::map<std::pair<char32_t, char32_t>, float> kernings_;
  std::set<char32_t> reported_;
};

}  // namespace scrapline
