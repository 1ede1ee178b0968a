/*
 * Fills the placeholders of a format text and writes numbers in decimal. FormatList copies plain
 * text and hands each placeholder to Fill, which picks the argument and has FormatArg::ToString
 * write it. For a number two things are prepared apart, its decimal characters as Digits and the
 * wanted layout as a NumberStyle, and Write brings them together. From there on rounding, padding
 * and grouping work on characters alone.
 */
#include "base/format.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "base/text.h"

namespace scrapline {
namespace {

// With more digits the binary error begins to show: at 9 digits 0.1F would read 0.100000001.
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

// A number written out in decimal. Rounding these digits, not the binary value, makes 1.005 round as it reads.
struct Digits {
  // Kept apart from the digits, so that Write can drop the sign of a number that rounds to zero.
  bool negative = false;
  // May be empty or begin with zeros; Write evens out both.
  std::string whole;
  std::string fraction;
};

// The defaults serve an empty format: at least one whole digit, and as many decimals as the number
// has.
struct NumberStyle {
  std::size_t minWholeDigits = 1;
  std::size_t minDecimals = 0;
  std::size_t maxDecimals = std::numeric_limits<std::size_t>::max();
  bool grouped = false;
};

// The sign is cut from the text instead of negating the value, because the lowest std::int64_t has
// no positive counterpart.
Digits ToDigits(std::int64_t value) { return {value < 0, std::to_string(value).substr(value < 0 ? 1 : 0), ""}; }

// 1234.5 at 7 digits is written as 1.234500e+03, whose digits 1234500 are split after the fourth
// into "1234" and "500". 0.05 gives 5.000000e-02, so the whole part is empty and a zero goes
// before the digits of the fraction.
Digits ToDigits(double value, int significantDigits) {
  const std::string scientific = fmt::format("{:.{}e}", std::abs(value), significantDigits - 1);
  const std::size_t e = scientific.find('e');
  std::string digits = scientific.substr(0, e).erase(1, 1);
  // The exponent counts the places after the first digit, so one more gives the number of whole
  // digits.
  const int point = ParseNumber<int>(scientific.substr(e + 1)).value() + 1;
  if (point <= 0) return {value < 0, "", std::string(static_cast<std::size_t>(-point), '0') + digits};

  const auto wholeDigits = static_cast<std::size_t>(point);
  // A large number has more whole places than significant digits: 1e10 at 7 digits needs 11
  // places, so four zeros are added.
  digits.resize(std::max(digits.size(), wholeDigits), '0');
  return {value < 0, digits.substr(0, wholeDigits), digits.substr(wholeDigits)};
}

// Adds one to the last digit; true when that carries out of the first.
bool Increment(std::string& digits) {
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    *digit = *digit == '9' ? '0' : static_cast<char>(*digit + 1);
    // A digit that did not turn from 9 to 0 has absorbed the carry, and those before it stay as
    // they are.
    if (*digit != '0') return false;
  }
  // Also reached for an empty text, which lets the carry pass through a fraction cut to no
  // decimals.
  return true;
}

// Only the first dropped digit decides, and the sign plays no part, so halves move away from zero.
// 9.99 to one decimal: the fraction "9" becomes "0" and carries, the whole "9" does the same, and
// the "1" put in front makes 10.0.
void Round(Digits& number, std::size_t decimals) {
  if (number.fraction.size() <= decimals) return;
  const bool up = number.fraction[decimals] >= '5';
  number.fraction.resize(decimals);
  if (up && Increment(number.fraction) && Increment(number.whole)) number.whole.insert(0, "1");
}

// Only the number of zeros counts, not their place. "##,##0.0#" asks for at least one whole digit,
// one to two decimals, and grouping.
NumberStyle ReadPicture(std::string_view picture) {
  const std::size_t point = picture.find('.');
  const std::string_view whole = picture.substr(0, point);
  const std::string_view fraction = point == std::string_view::npos ? "" : picture.substr(point + 1);
  const auto zeros = [](std::string_view part) {
    return static_cast<std::size_t>(std::count(part.begin(), part.end(), '0'));
  };
  return {zeros(whole), zeros(fraction), fraction.size(), whole.find(',') != std::string_view::npos};
}

NumberStyle ReadStyle(std::string_view format) {
  if (format.empty()) return {};
  if (format.find_first_not_of("0#,.") == std::string_view::npos) return ReadPicture(format);

  // The letter needs a number after it, so "N" alone ends at the throw below.
  if (const std::optional<int> number = ParseNumber<int>(format.substr(1)); number && *number >= 0) {
    const auto count = static_cast<std::size_t>(*number);
    if (format[0] == 'N') return {1, count, count, true};
    if (format[0] == 'F') return {1, count, count, false};
    // A float or double is accepted here too and rounded to a whole number.
    if (format[0] == 'D') return {count, 0, 0, false};
  }
  throw std::invalid_argument(fmt::format("unknown number format \"{}\"", format));
}

std::string Write(Digits number, const NumberStyle& style) {
  // Rounding comes first, since it can leave zeros at the end or add a whole digit, which the
  // steps below must see.
  Round(number, style.maxDecimals);
  auto& [negative, whole, fraction] = number;
  whole.erase(0, whole.find_first_not_of('0'));
  // When no digit but 0 is found, npos + 1 wraps to 0 and the whole fraction goes.
  fraction.erase(fraction.find_last_not_of('0') + 1);
  // Taken after rounding and before padding, so that -0.4 with "F0" gives "0" and not "-0".
  const bool zero = whole.empty() && fraction.empty();

  if (whole.size() < style.minWholeDigits) whole.insert(0, style.minWholeDigits - whole.size(), '0');
  if (fraction.size() < style.minDecimals) fraction.resize(style.minDecimals, '0');
  // Goes from right to left, so an inserted comma does not move the places still to come: 1234567
  // gets one at 4, then at 1. Stopping at 3 avoids a leading comma.
  for (std::size_t at = whole.size(); style.grouped && at > 3;) whole.insert(at -= 3, ",");
  return (negative && !zero ? "-" : "") + whole + (fraction.empty() ? "" : ".") + fraction;
}

// NaN and the infinities have no digits to split, so they are written as words and ignore the
// style.
std::string WriteDecimal(double value, int significantDigits, const NumberStyle& style) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  return Write(ToDigits(value, significantDigits), style);
}

// Takes what stands between the braces, such as "0:N0": the position before the first colon, the
// number format after it.
std::string Fill(std::string_view placeholder, std::initializer_list<FormatArg> args) {
  const std::size_t colon = placeholder.find(':');
  const std::optional<int> position = ParseNumber<int>(placeholder.substr(0, colon));
  if (!position || *position < 0 || *position >= static_cast<int>(args.size())) {
    throw std::invalid_argument(fmt::format("no argument for the placeholder {{{}}}", placeholder));
  }
  return args.begin()[*position].ToString(colon == std::string_view::npos ? "" : placeholder.substr(colon + 1));
}

}  // namespace

std::string FormatArg::ToString(std::string_view numberFormat) const {
  // Texts return before the format is read, so even an unknown number format does not throw for
  // them.
  if (const auto* text = std::get_if<std::string>(&value_)) return *text;
  const NumberStyle style = ReadStyle(numberFormat);
  if (const auto* whole = std::get_if<std::int64_t>(&value_)) return Write(ToDigits(*whole), style);
  if (const auto* single = std::get_if<float>(&value_)) return WriteDecimal(*single, kFloatDigits, style);
  return WriteDecimal(std::get<double>(value_), kDoubleDigits, style);
}

std::string FormatList(std::string_view format, std::initializer_list<FormatArg> args) {
  std::string result;
  for (std::size_t i = 0; i < format.size(); ++i) {
    const std::string_view rest = format.substr(i);
    if (rest.starts_with("{{") || rest.starts_with("}}")) {
      // Steps over the first brace of the pair; the loop steps over the second.
      result += format[i++];
    } else if (rest.starts_with('{')) {
      const std::size_t close = rest.find('}');
      if (close == std::string_view::npos) throw std::invalid_argument(fmt::format("unclosed brace in \"{}\"", format));
      result += Fill(rest.substr(1, close - 1), args);
      // Lands on the closing brace, which the loop then passes.
      i += close;
    } else {
      // A single "}" outside a placeholder also comes here and is copied as it stands.
      result += format[i];
    }
  }
  return result;
}

}  // namespace scrapline
