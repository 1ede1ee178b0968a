/*
 * Parses short marked-up strings and compares the styled characters or the stripped text with what
 * a reader should see, from nested tags to broken UTF-8.
 */
#include "engine/text/rich_text.h"

#include <gtest/gtest.h>

namespace scrapline {
namespace {

TEST(RichTextTest, TagsNestAndClosingOneRestoresTheOuter) {
  const auto text = ParseRichText("a<color=#f00><size=64>b<color=blue><size=50%><b>c</color></size>d</color></b>e", 20);
  ASSERT_EQ(ToUtf8(text), "abcde");
  const std::optional<Color> red = Color::Hex(0xFF0000);
  const std::optional<Color> colors[] = {{}, red, Color::Hex(0x0000FF), red, {}};
  // A percentage counts from the base size of 20, not from the 64 around it, so c is 10. The outer
  // size tag is not closed before e, which therefore keeps 64.
  const float sizes[] = {20, 64, 10, 64, 64};
  for (std::size_t i = 0; i < text.size(); ++i) {
    EXPECT_EQ(text[i].color, colors[i]) << i;
    EXPECT_EQ(text[i].size, sizes[i]) << i;
    EXPECT_EQ(text[i].bold, i == 2 || i == 3) << i;
  }
}

// Into a list that held a longer text, whose tags were left open.
TEST(RichTextTest, TagsLeftOpenEndWithTheirText) {
  std::vector<StyledCharacter> text = ParseRichText("<size=64><color=red><b>abc", 20);
  ParseRichText("d", 20, text);
  ASSERT_EQ(ToUtf8(text), "d");
  EXPECT_EQ(text[0].size, 20);
  EXPECT_EQ(text[0].color, std::nullopt);
  EXPECT_FALSE(text[0].bold);
}

TEST(RichTextTest, WhatIsNotATagOrNotUtf8StaysVisible) {
  for (const char* text :
       {"1 < 2 > 0", "<color=#12>", "<size=>", "<size=-900>", "<size=nan>", "<size=1e30>", "<b", "<>", "ж한字😀"}) {
    EXPECT_EQ(StripMarkup(text), text);
  }
  EXPECT_EQ(StripMarkup("</color></size></b><<b>a<br>b\r\n"), "<a\nb\n");
  // One question mark stands for one bad byte: two for the overlong form, three for the surrogate,
  // two for the character cut short.
  EXPECT_EQ(StripMarkup("\xC0\xAF|\xED\xA0\x80|\xE4\xB8"),
            "?"
            "?|?"
            "?"
            "?|?"
            "?");
  EXPECT_EQ(ToUtf8(ParsePlainText("<b>", 20)), "<b>");
}

}  // namespace
}  // namespace scrapline
