// The texts of the last few damage numbers. A saw deals the same damage at every touch, and a busy belt shows many of
// them in a frame, so each value is written out once for as long as it keeps coming back.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "base/big_number.h"

namespace scrapline {

class DamageTexts {
 public:
  // ToAlphabet(damage), good until the next call.
  const std::string& For(BigNumber damage);

 private:
  struct Entry {
    BigNumber damage;
    std::string text;
    bool isSet = false;
  };

  static constexpr std::size_t kKept = 4;  // the kinds of gear that may be cutting at once

  std::array<Entry, kKept> entries_;
  std::size_t next_ = 0;  // the oldest
};

}  // namespace scrapline
