// The texts of the last few numbers of one kind that float up, such as damage. A saw deals the same damage at every
// touch, and a busy belt shows many of them in a frame, so each value is written out once for as long as it keeps
// coming back.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "base/big_number.h"

namespace scrapline {

class NumberTexts {
 public:
  // Each text begins with `prefix`.
  explicit NumberTexts(std::string prefix = {}) : prefix_(std::move(prefix)) {}

  // The prefix and ToAlphabet(value), good until the next call.
  const std::string& For(BigNumber value);

 private:
  struct Entry {
    BigNumber value;
    std::string text;
    bool isSet = false;
  };

  static constexpr std::size_t kKept = 4;  // the kinds of gear that may be cutting at once

  std::string prefix_;
  std::array<Entry, kKept> entries_;
  std::size_t next_ = 0;  // the oldest
};

}  // namespace scrapline
