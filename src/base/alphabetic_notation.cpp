/*
 * Turns an amount into short text by its magnitude: below 10,000 it is written in full with
 * separators, and from there on as a few digits and a unit name.
 */
#include "base/alphabetic_notation.h"

#include "base/format.h"

namespace scrapline {

std::string AlphabeticNotationExtension::ToAlphabet(BigNumber number) {
  if (number.magnitude == 0) return FormatSimple(number.coefficient);
  if (number.magnitude == 1) {
    if (std::optional<std::string> inFull = FormatThousands(number)) return *inFull;
  }
  return FormatWithMagnitude(number);
}

std::string AlphabeticNotationExtension::FormatSimple(double coefficient) { return Format("{0:N0}", coefficient); }

std::optional<std::string> AlphabeticNotationExtension::FormatThousands(BigNumber number) {
  constexpr double kFirstShortened = 10000;
  const double value = number.ToDouble();
  return value < kFirstShortened ? std::optional(FormatSimple(value)) : std::nullopt;
}

std::string AlphabeticNotationExtension::FormatWithMagnitude(BigNumber number) {
  auto [coefficient, magnitude] = number;
  // (0.5, 2) becomes (500, 1) and reads "500K", not "0.5M".
  if (magnitude > 0 && coefficient < 1) {
    coefficient *= 1000;
    --magnitude;
  }
  // Keeps to four digits at most: 1.234, 12.34 or 123.4.
  const char* format = coefficient < 10 ? "{0:0.###}{1}" : coefficient < 100 ? "{0:0.##}{1}" : "{0:0.#}{1}";
  return Format(format, coefficient, BigNumber::MagnitudeName(magnitude));
}

}  // namespace scrapline
