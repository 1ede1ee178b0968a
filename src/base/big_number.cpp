/*
 * Keeps amounts as a coefficient and a power of 1000, and brings each result back into range
 * through the two-argument constructor. The operators work on the parts and leave that step to it,
 * so a change to its limits reaches all arithmetic and, through subtraction, the comparisons.
 */
#include "base/big_number.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace scrapline {
namespace {

constexpr double kStep = 1000;
constexpr double kSmallestCoefficient = 0.01;
// Up to here an amount may be a whole number that a double holds exactly.
constexpr int kLargestExactMagnitude = 5;

// Negative powers divide, because 0.001 has no exact double while 1000 has.
double Scale(double value, double magnitudes) {
  return magnitudes < 0 ? value / std::pow(kStep, -magnitudes) : value * std::pow(kStep, magnitudes);
}

}  // namespace

// 1,250,000 takes two steps down and becomes (1.25, 2); 0.005 takes one step up and becomes (5,
// -1).
BigNumber::BigNumber(double coefficient, int magnitude) {
  if (coefficient == 0 || !std::isfinite(coefficient)) return;
  // Scaled once from the original, so that the steps' rounding errors do not add up.
  int steps = 0;
  for (double size = std::abs(coefficient); size >= kStep; size /= kStep) ++steps;
  for (double size = std::abs(coefficient); size < kSmallestCoefficient; size *= kStep) --steps;
  const double scaled = Scale(coefficient, -steps);
  const std::int64_t total = std::int64_t{magnitude} + steps;
  // Half the int range leaves room for operator* and operator/ to add or subtract two magnitudes
  // without overflow.
  if (!std::isfinite(scaled) || std::abs(total) > std::numeric_limits<int>::max() / 2) return;
  this->coefficient = scaled;
  this->magnitude = static_cast<int>(total);
}

double BigNumber::ToDouble() const {
  // 1001 is held as 1.001, which scales back to just under 1001.
  constexpr double kRoundingError = 4 * std::numeric_limits<double>::epsilon();
  const double value = Scale(coefficient, magnitude);
  const double nearest = std::round(value);
  return std::abs(value - nearest) <= std::abs(value) * kRoundingError ? nearest : value;
}

std::int64_t BigNumber::ToInt64() const {
  constexpr double kLimit = 0x1p63;
  const double value = ToDouble();
  // 2^63 itself does not fit, and casting a double that is out of range is undefined.
  if (value >= kLimit) return std::numeric_limits<std::int64_t>::max();
  return static_cast<std::int64_t>(std::max(value, -kLimit));
}

std::string BigNumber::MagnitudeName(int magnitude) {
  constexpr std::array kNamed{"", "K", "M", "B", "T"};
  constexpr int kNamedCount = kNamed.size();
  constexpr int kLetters = 26;
  if (magnitude < 0) return MagnitudeName(-magnitude) + "ᵗʰ";
  if (magnitude < kNamedCount) return kNamed[static_cast<std::size_t>(magnitude)];

  std::string name;
  // Counts as spreadsheet columns do: 5 gives "a", 30 gives "z", and 31 leaves rest 26, which
  // gives "aa".
  for (int rest = magnitude - kNamedCount; rest >= 0; rest = rest / kLetters - 1) {
    name.insert(name.begin(), static_cast<char>('a' + rest % kLetters));
  }
  return name;
}

BigNumber operator+(BigNumber a, BigNumber b) {
  if (a.coefficient == 0) return b;
  if (b.coefficient == 0) return a;
  const int magnitude = std::max(a.magnitude, b.magnitude);
  if (magnitude >= 0 && magnitude <= kLargestExactMagnitude) {
    return {Scale(a.ToDouble() + b.ToDouble(), -magnitude), magnitude};
  }
  // The smaller amount is scaled to the larger magnitude and fades to nothing when far below it.
  return {Scale(a.coefficient, a.magnitude - magnitude) + Scale(b.coefficient, b.magnitude - magnitude), magnitude};
}

BigNumber operator*(BigNumber a, BigNumber b) { return {a.coefficient * b.coefficient, a.magnitude + b.magnitude}; }

BigNumber operator/(BigNumber a, BigNumber b) {
  // Division by zero gives zero, not an error.
  if (b.coefficient == 0) return {};
  return {a.coefficient / b.coefficient, a.magnitude - b.magnitude};
}

}  // namespace scrapline
