#include "gameplay/run/number_texts.h"

#include <bit>
#include <cstdint>

#include "base/alphabetic_notation.h"

namespace scrapline {
namespace {

// By their bits, which are all that the text is made from; equal values may differ in them.
bool IsSame(BigNumber a, BigNumber b) {
  return a.magnitude == b.magnitude &&
         std::bit_cast<std::uint64_t>(a.coefficient) == std::bit_cast<std::uint64_t>(b.coefficient);
}

}  // namespace

const std::string& NumberTexts::For(BigNumber value) {
  for (const Entry& entry : entries_) {
    if (entry.isSet && IsSame(entry.value, value)) return entry.text;
  }
  Entry& entry = entries_[next_];
  next_ = (next_ + 1) % kKept;
  entry = {value, prefix_ + ToAlphabet(value), true};
  return entry.text;
}

}  // namespace scrapline
