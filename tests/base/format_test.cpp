/*
 * Checks number formats, the filling of placeholders and the names of enums declared through a
 * macro.
 */
#include "base/format.h"

#include <gtest/gtest.h>

namespace scrapline {
namespace {

SCRAPLINE_ENUM(Fruit, None, Apple = 10, Pear);

TEST(Format, WritesNumbers) {
  // 1.005 must round up to 1.01 although its binary value lies just below it. -0.2 rounds to 0
  // without a sign.
  const std::tuple<const char*, FormatArg, const char*> cases[] = {
      {"", -12345, "-12345"},  {"", 0.15F * 100, "15"}, {"", 0.0001, "0.0001"},    {"N0", 999999.5, "1,000,000"},
      {"N0", -0.2, "0"},       {"F1", 0.96F, "1.0"},    {"F2", 1.005, "1.01"},     {"D2", 7, "07"},
      {"00000", 300, "00300"}, {"##,##0", 0, "0"},      {"##,##0", 1234, "1,234"}, {"0.###", 1.25, "1.25"},
      {"0.#", 3.04, "3"},      {"0.", 59.7F, "60"},     {"0.0", 16, "16.0"},       {"N0", "text", "text"},
  };
  for (const auto& [format, value, text] : cases) EXPECT_EQ(value.ToString(format), text) << format;
}

TEST(Format, FillsPlaceholdersByPosition) {
  // Doubled braces are literal, and inserted text is not searched for placeholders, so the {0}
  // passed in stays as it is.
  EXPECT_EQ(Format("{1}/{0:D2} {{{1}}} {2}", 5, std::string("{0}"), Fruit::Pear), "{0}/05 {{0}} Pear");
  for (const char* broken : {"{1}", "{0", "{x}", "{0:Q}"}) EXPECT_THROW(Format(broken, 1), std::invalid_argument);
}

TEST(EnumNames, FollowTheDeclaration) {
  EXPECT_EQ(ParseEnum<Fruit>("Pear"), Fruit::Pear);
  EXPECT_EQ(ParseEnum<Fruit>("pear"), std::nullopt);
  // Apple is 10 and Pear 11, so 7 has no name and is shown as its number.
  EXPECT_EQ(EnumName(Fruit{7}), "7");
  EXPECT_EQ(EnumValues<Fruit>(), (std::vector{Fruit::None, Fruit::Apple, Fruit::Pear}));
}

}  // namespace
}  // namespace scrapline
