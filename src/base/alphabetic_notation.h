// Amounts as the player sees them: "9,999", "12.5K", "1.25M", "3aa".
#pragma once

#include <optional>
#include <string>

#include "base/big_number.h"

namespace scrapline {

class AlphabeticNotationExtension {
 public:
  static std::string ToAlphabet(BigNumber number);

 private:
  static std::string FormatSimple(double coefficient);
  // Nothing from 10,000 on.
  static std::optional<std::string> FormatThousands(BigNumber number);
  static std::string FormatWithMagnitude(BigNumber number);
};

inline std::string ToAlphabet(BigNumber number) { return AlphabeticNotationExtension::ToAlphabet(number); }

}  // namespace scrapline
