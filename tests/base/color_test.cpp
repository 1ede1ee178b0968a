/*
 * Checks that hex colours parse from 3 or 8 digits, with each short digit doubled and missing
 * alpha filled as FF.
 */
#include "base/color.h"

#include <gtest/gtest.h>

namespace scrapline {
namespace {

TEST(Color, ParsesEveryHexFormAndNothingElse) {
  EXPECT_EQ(Color::Parse("#f80")->ToHex(), "#FF8800FF");
  EXPECT_EQ(Color::Parse("#1b1b2f80")->ToHex(), "#1B1B2F80");
  for (const char* bad : {"", "#", "ffffff", "#12345", "#12345g", "#-12345"}) EXPECT_FALSE(Color::Parse(bad)) << bad;
}

}  // namespace
}  // namespace scrapline
