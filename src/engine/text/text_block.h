#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/drawing/draw_list.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_style.h"

namespace scrapline {

// A text in a box: the part that the UI's text and the world's text share. Its layout and its mesh are kept until
// something changes, so the setters may be called every frame.
class TextBlock {
 public:
  static constexpr int kAllCharacters = std::numeric_limits<int>::max();

  // UTF-8, with the markup of rich_text.h. A character that no font has is logged as an error, once.
  void SetText(std::string_view text);
  void SetStyle(const TextStyle& style);
  // In local space. Text overflows its box rather than being cut. A box with no width neither wraps nor shrinks.
  void SetBox(Rect box);
  // Shows only the first characters, for typing. Each line stands where it will in the whole text; the line being
  // typed keeps to the text's alignment as it grows, so that a centred text types out from the middle.
  void SetVisibleCharacters(int count);

  const std::string& Text() const { return text_; }
  const TextStyle& Style() const { return style_; }
  Rect Box() const { return box_; }
  // The whole text without its markup.
  std::string PlainText() const;
  int CharacterCount() const { return static_cast<int>(characters_.size()); }
  int VisibleCharacters() const { return std::min(visibleCharacters_, CharacterCount()); }

  // The room that the text takes at its full size, wrapped at `width` when that is above 0 and the style wraps.
  Vec2 PreferredSize(float width = 0) const;
  // The text as it stands in its box.
  const TextLayout& Layout() const;

  // The outlines and then the letters, sharp when a local unit takes `pixelsPerUnit` screen pixels. While that number
  // keeps changing, as in an animation, the letters that are at hand are scaled instead.
  const Mesh& MeshFor(float pixelsPerUnit);
  // Adds that mesh, aligned to the screen's pixels.
  void Draw(DrawList& list, const Affine& toWorld, Color tint = kWhite);

 private:
  struct Measured {
    float width;
    Vec2 size;
  };

  void Parse();
  void DropLayout();
  // False when the glyph page was replaced meanwhile.
  bool BuildMesh();
  void AddGlyph(int index, float spreadInEms, Color color);
  // Where the line that is being typed begins, and how far its typed part moves to stand aligned on its own.
  std::pair<int, float> TypedLineShift(int visible) const;
  Color ColorOf(int index) const;
  float OutlineAlpha(int index) const;

  std::string text_;
  TextStyle style_;
  Rect box_;
  int visibleCharacters_ = kAllCharacters;
  std::vector<StyledCharacter> characters_;

  mutable TextLayout layout_;  // kept for its memory while it is out of date
  mutable bool isLaidOut_ = false;
  mutable std::vector<Measured> measured_;

  Mesh mesh_;
  DrawList::Placed placed_;
  std::pair<int, float> typedLineShift_{kAllCharacters, 0};
  bool meshIsStale_ = true;
  float meshPixelsPerUnit_ = 0;
  float lastPixelsPerUnit_ = 0;
};

}  // namespace scrapline
