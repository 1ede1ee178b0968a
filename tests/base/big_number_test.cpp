/*
 * Holds a number to the form coefficient times 1000 to the power of magnitude. Fixed tables check
 * the stored form and the written text, and random pairs check that whole sums and differences
 * stay exact.
 */
#include "base/big_number.h"

#include <gtest/gtest.h>

#include <limits>

#include "base/alphabetic_notation.h"
#include "base/random.h"

namespace scrapline {
namespace {

TEST(BigNumber, KeepsItsCoefficientInRange) {
  // The coefficient is not forced up to 1: 1500 - 1000 stays 0.5 at magnitude 1. Division by zero
  // and infinity both become plain 0.
  const std::tuple<BigNumber, double, int> cases[] = {
      {0.5, 0.5, 0},
      {1000, 1, 1},
      {-2'500'000, -2.5, 2},
      {0.005, 5, -1},
      {BigNumber(1500) - 1000, 0.5, 1},
      {BigNumber(2, 200) * BigNumber(600, 200), 1.2, 401},
      {BigNumber(2, 400) + BigNumber(500, 399), 2.5, 400},
      {BigNumber(5) / 0, 0, 0},
      {std::numeric_limits<double>::infinity(), 0, 0},
  };
  for (const auto& [number, coefficient, magnitude] : cases) {
    EXPECT_DOUBLE_EQ(number.coefficient, coefficient);
    EXPECT_EQ(number.magnitude, magnitude) << coefficient;
  }
}

TEST(BigNumber, ComparesByValue) {
  EXPECT_TRUE(BigNumber(0.5, 1) == 500);
  EXPECT_TRUE(BigNumber(0.5, 1) < 501);
  EXPECT_TRUE(BigNumber(-1, 500) < BigNumber(1, -500));
  EXPECT_TRUE(BigNumber(1, -500) > 0);
}

TEST(BigNumber, WholeNumbersNeverLoseAUnit) {
  Random random;
  for (std::uint64_t limit = 10'000; limit <= 100'000'000'000'000; limit *= 10) {
    for (int i = 0; i < 2000; ++i) {
      const auto a = static_cast<std::int64_t>(random.Next() % limit);
      // Even rounds put b one below a, so a difference of 1 must survive between numbers near 100
      // trillion.
      const auto b = i % 2 == 0 ? a - 1 : static_cast<std::int64_t>(random.Next() % limit);
      ASSERT_EQ((BigNumber(a) + b).ToInt64(), a + b);
      ASSERT_EQ((BigNumber(a) - b).ToInt64(), a - b);
    }
  }
  // The fraction is cut towards zero, and a value too large for 64 bits stops at the largest one.
  EXPECT_EQ(BigNumber(-1001.9).ToInt64(), -1001);
  EXPECT_EQ(BigNumber(1, 400).ToInt64(), std::numeric_limits<std::int64_t>::max());
}

TEST(BigNumber, IsShownInAlphabeticNotation) {
  // A positive number gets a suffix from 10,000 on: magnitude 5 is a, 31 is aa and 707 is aaa.
  // Rounding does not move on to the next suffix, so 999.96K gives 1000K.
  const std::tuple<double, int, const char*> cases[] = {
      {0, 0, "0"},        {0.4, 0, "0"},       {0.6, 0, "1"},        {1.234, 1, "1,234"},  {9.9996, 1, "10,000"},
      {10, 1, "10K"},     {12.5, 1, "12.5K"},  {999.9, 1, "999.9K"}, {999.96, 1, "1000K"}, {1.25, 2, "1.25M"},
      {9.9996, 2, "10M"}, {99.996, 2, "100M"}, {150, 4, "150T"},     {2, 5, "2a"},         {3, 31, "3aa"},
      {1, 57, "1ba"},     {1, 706, "1zz"},     {1, 707, "1aaa"},     {0.5, 2, "500K"},     {0.5, 1, "500"},
      {5, -1, "5Kᵗʰ"},    {-50, 1, "-50,000"}, {-2.5, 2, "-2500K"},
  };
  for (const auto& [coefficient, magnitude, text] : cases) EXPECT_EQ(ToAlphabet({coefficient, magnitude}), text);
}

}  // namespace
}  // namespace scrapline
