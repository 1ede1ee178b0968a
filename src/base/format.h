// Text formats that are known only at run time, such as translations. Numbers never depend on the locale.
//
//   Format("Wave {0}/{1}", 2, 5)    "Wave 2/5"
//   Format("+{0:N0}", 12345.6)      "+12,346"
//
// A placeholder is {position} or {position:number format}; "{{" and "}}" are braces. Number formats:
//   N0, N2     that many decimals, digits grouped       F0, F1    that many decimals
//   D2         at least that many digits                (none)    7 significant digits of a float, 15 of a double
//   0.###, 00000, ##,##0    a picture: "0" is a digit always shown, "#" one shown when it counts, "," groups digits
// Halves round away from zero. Texts ignore the number format, and enumerations give their member's name.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "base/enum_names.h"

namespace scrapline {

class FormatArg {
 public:
  FormatArg(std::integral auto whole) : value_(static_cast<std::int64_t>(whole)) {}
  FormatArg(float decimal) : value_(decimal) {}
  FormatArg(double decimal) : value_(decimal) {}
  FormatArg(const std::convertible_to<std::string_view> auto& text) : value_(std::string(text)) {}
  FormatArg(NamedEnum auto member) : value_(EnumName(member)) {}

  std::string ToString(std::string_view numberFormat = {}) const;

 private:
  std::variant<std::int64_t, float, double, std::string> value_;
};

// Throws std::invalid_argument for a broken placeholder, or one without an argument.
std::string FormatList(std::string_view format, std::initializer_list<FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  return FormatList(format, {FormatArg(args)...});
}

}  // namespace scrapline
