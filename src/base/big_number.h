#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace scrapline {

// An amount of any size: coefficient x 1000^magnitude. Health, damage, experience and item counts are these.
//
// Every operation leaves 0.01 <= |coefficient| < 1000; zero is (0, 0), and a result that is not finite becomes zero.
// One value can have two forms, (0.5, 1) and (500, 0), so compare with the operators, never member by member.
// Whole numbers of up to 15 digits add, subtract and convert exactly. Show one with ToAlphabet.
struct BigNumber {
  BigNumber() = default;
  BigNumber(double value) : BigNumber(value, 0) {}
  BigNumber(double coefficient, int magnitude);

  double ToDouble() const;
  float ToFloat() const { return static_cast<float>(ToDouble()); }
  // Cut toward zero, and held within the type's range.
  std::int64_t ToInt64() const;
  // The value without its fraction.
  BigNumber Truncated() const { return static_cast<double>(ToInt64()); }

  // "" for 0, then "K", "M", "B", "T", "a" to "z", "aa" and on.
  static std::string MagnitudeName(int magnitude);

  friend BigNumber operator+(BigNumber a, BigNumber b);
  friend BigNumber operator-(BigNumber a, BigNumber b) { return a + -b; }
  friend BigNumber operator*(BigNumber a, BigNumber b);
  friend BigNumber operator/(BigNumber a, BigNumber b);
  BigNumber operator-() const { return {-coefficient, magnitude}; }
  BigNumber& operator+=(BigNumber other) { return *this = *this + other; }
  BigNumber& operator-=(BigNumber other) { return *this = *this - other; }
  BigNumber& operator*=(BigNumber other) { return *this = *this * other; }
  BigNumber& operator/=(BigNumber other) { return *this = *this / other; }

  friend std::partial_ordering operator<=>(BigNumber a, BigNumber b) { return (a - b).coefficient <=> 0.0; }
  friend bool operator==(BigNumber a, BigNumber b) { return (a - b).coefficient == 0; }

  double coefficient = 0;
  int magnitude = 0;
};

}  // namespace scrapline
