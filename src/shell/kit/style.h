// The game's colours, type and measures. Green is go, yellow is reward, blue is an ad, red is danger.
#pragma once

#include <string_view>

#include "engine/assets/asset_store.h"
#include "engine/text/text_style.h"

namespace scrapline {

namespace palette {
inline constexpr Color kOutline = Color::Hex(0x1b1b2f);
inline constexpr Color kNight = Color::Hex(0x1d2547);
inline constexpr Color kDusk = Color::Hex(0x2b3768);
inline constexpr Color kSteel = Color::Hex(0x8fa3c7);
inline constexpr Color kPaleSteel = Color::Hex(0xdfe8f7);
inline constexpr Color kYellow = Color::Hex(0xffc739);
inline constexpr Color kOrange = Color::Hex(0xff8a2b);
inline constexpr Color kRed = Color::Hex(0xf0483e);
inline constexpr Color kGreen = Color::Hex(0x42d66b);
inline constexpr Color kBlue = Color::Hex(0x38a8ff);
inline constexpr Color kViolet = Color::Hex(0xa56bff);
inline constexpr Color kDimmer = Color::Hex(0x0b0d1e, 0.8F);
}  // namespace palette

// The colours that buttons and bars come in.
enum class Tone { Green, Yellow, Blue, Red, Steel, Violet, Orange };

// In canvas units.
inline constexpr float kSmallestText = 22;
inline constexpr float kSmallestTouchTarget = 88;
inline constexpr float kBannerHeight = 100;  // at the foot of the game scene

// Outlined, for captions, numbers and anything over art. Like BodyStyle, it wraps and shrinks to fit its box.
inline TextStyle LabelStyle(float size, Color color = kWhite, TextAlign align = TextAlign::Center) {
  return {.size = size,
          .minSize = kSmallestText,
          .color = color,
          .outlineWidth = kTextOutlineWidth,
          .align = align,
          .tidyLines = true};
}

// For sentences on a panel.
inline TextStyle BodyStyle(float size = 30, Color color = palette::kPaleSteel, TextAlign align = TextAlign::Center) {
  return {
      .size = size, .minSize = kSmallestText, .color = color, .align = align, .tidyLines = true, .lineSpacing = 1.15F};
}

inline SpriteRef UiSprite(std::string_view name) { return FindSprite("Atlas_UI", name); }

}  // namespace scrapline
