#include "gameplay/run/number_texts.h"

#include <gtest/gtest.h>

#include "base/alphabetic_notation.h"

namespace scrapline {
namespace {

// More values than are kept, coming back in turns and out of turn: each text is the one that the value writes.
TEST(NumberTextsTest, EachValueGetsItsOwnTextWhateverCameBefore) {
  const std::vector<BigNumber> values{
      12, 12, BigNumber(1.5, 1), 7, BigNumber(999.5, 2), 0.5, 0, 12, 7, BigNumber(1.5, 1), BigNumber(2, 40)};
  for (const std::string prefix : {"", "<size=3>Exp+</size>"}) {
    NumberTexts texts(prefix);
    for (int round = 0; round < 2; ++round) {
      for (const BigNumber value : values) EXPECT_EQ(texts.For(value), prefix + ToAlphabet(value)) << ToAlphabet(value);
    }
  }
}

}  // namespace
}  // namespace scrapline
