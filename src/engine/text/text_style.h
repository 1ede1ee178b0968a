#pragma once

#include "base/color.h"
#include "base/vec2.h"

namespace scrapline {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

inline constexpr Color kTextOutlineColor = Color::Hex(0x1b1b2f);
// The outline of text over art.
inline constexpr float kTextOutlineWidth = 0.14F;

// Sizes are in the units of the space that the text is laid out in, and so is "<size=N>".
struct TextStyle {
  float size = 32;
  // Above 0: text that does not fit its box shrinks until it does, but not below this size.
  float minSize = 0;
  Color color;
  float outlineWidth = 0;  // as a share of the font size
  Color outlineColor = kTextOutlineColor;
  TextAlign align = TextAlign::Center;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
  bool wrap = true;
  // Wraps as a typesetter would: into lines of about one length, and between phrases where it can.
  bool tidyLines = false;
  bool richText = true;
  float lineSpacing = 1;

  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

}  // namespace scrapline
