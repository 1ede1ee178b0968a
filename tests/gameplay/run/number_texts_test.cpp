#include "gameplay/run/damage_texts.h"

#include <gtest/gtest.h>

#include "base/alphabetic_notation.h"

namespace scrapline {
namespace {

// More values than are kept, coming back in turns and out of turn: each text is the one that the value writes.
TEST(DamageTextsTest, EachValueGetsItsOwnTextWhateverCameBefore) {
  const std::vector<BigNumber> damages{
      12, 12, BigNumber(1.5, 1), 7, BigNumber(999.5, 2), 0.5, 0, 12, 7, BigNumber(1.5, 1), BigNumber(2, 40)};
  DamageTexts texts;
  for (int round = 0; round < 2; ++round) {
    for (const BigNumber damage : damages) EXPECT_EQ(texts.For(damage), ToAlphabet(damage)) << ToAlphabet(damage);
  }
}

}  // namespace
}  // namespace scrapline
