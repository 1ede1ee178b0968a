// The markup of texts: <color=#RRGGBB> (or #RGB, with alpha, or a basic colour's name), <size=24> (or +4, -4, 150%),
// <b>, each with its closing tag, and <br>. Tags nest and may stay open. Anything else is ordinary text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"

namespace scrapline {

struct StyledCharacter {
  char32_t code = 0;
  float size = 0;
  std::optional<Color> color;  // none: the text's own
  bool bold = false;
};

// Bytes that are not UTF-8 become question marks; control characters other than the line feed become spaces or vanish.
std::vector<StyledCharacter> ParseRichText(std::string_view text, float size);
// The same, taking tags as ordinary text.
std::vector<StyledCharacter> ParsePlainText(std::string_view text, float size);
// Both, written over `characters`, whose memory they reuse.
void ParseRichText(std::string_view text, float size, std::vector<StyledCharacter>& characters);
void ParsePlainText(std::string_view text, float size, std::vector<StyledCharacter>& characters);

std::string ToUtf8(const std::vector<StyledCharacter>& characters);
std::string StripMarkup(std::string_view text);

}  // namespace scrapline
