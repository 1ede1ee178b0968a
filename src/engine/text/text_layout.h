#pragma once

#include <span>
#include <vector>

#include "engine/text/rich_text.h"
#include "engine/text/text_style.h"

namespace scrapline {

struct TextLayout {
  std::vector<Vec2> pens;  // for each character, where it starts on its baseline
  Vec2 size;
  float scale = 1;  // below 1 when the text has shrunk
  int lineCount = 0;
  bool fits = true;
};

// Lines break at spaces, after hyphens and between Chinese and Japanese characters, and within a word only when it is
// wider than the box however far the text may shrink. A box with no width or no height has no limit that way.
TextLayout LayOutText(std::span<const StyledCharacter> text, const TextStyle& style, Rect box);
// The same, written over `layout`, whose memory it reuses.
void LayOutText(std::span<const StyledCharacter> text, const TextStyle& style, Rect box, TextLayout& layout);

}  // namespace scrapline
