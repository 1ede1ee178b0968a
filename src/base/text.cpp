/*
 * Trims, splits, changes and parses short texts. Trim and Split return views, so the caller's text
 * must outlive their results, while the functions that change letters or replace parts return
 * strings of their own. The parsers trim first and answer malformed input with an empty optional
 * instead of an exception.
 */
#include "base/text.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace scrapline {
namespace {

// Moves the letters of the alphabet that begins with `from` into the one that begins with `to`.
std::string ChangeCase(std::string_view text, char from, char to) {
  constexpr int kLetters = 26;
  std::string result(text);
  for (char& c : result) {
    if (c >= from && c < from + kLetters) c = static_cast<char>(c - from + to);
  }
  return result;
}

}  // namespace

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ToLower(std::string_view text) { return ChangeCase(text, 'A', 'a'); }
std::string ToUpper(std::string_view text) { return ChangeCase(text, 'a', 'A'); }

std::string ReplaceAll(std::string text, std::string_view pattern, std::string_view replacement) {
  // An empty pattern is found at every position, so the loop below would not end.
  if (pattern.empty()) return text;
  // Going on behind the replacement lets "a" become "aa" without finding its own result again.
  for (auto at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at + replacement.size())) {
    text.replace(at, pattern.size(), replacement);
  }
  return text;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  // Each round cuts the piece and its separator off the front: "a,,b" gives "a", an empty piece
  // and "b".
  for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  pieces.push_back(text);
  return pieces;
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  text = Trim(text);
  // std::from_chars takes a minus but no plus. "+-5" keeps its plus and so fails, instead of
  // passing as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Text left over, as in "12px", is a failure. The last test is needed because std::from_chars
  // reads "inf" and "nan" as floating-point numbers.
  if (error != std::errc{} || stop != end || !std::isfinite(static_cast<double>(value))) return std::nullopt;
  return value;
}

// The template's body is visible in this file alone, so a further type needs a line here to link.
template std::optional<int> ParseNumber(std::string_view);
template std::optional<std::int64_t> ParseNumber(std::string_view);
template std::optional<float> ParseNumber(std::string_view);
template std::optional<double> ParseNumber(std::string_view);

std::optional<bool> ParseBool(std::string_view text) {
  const std::string word = ToLower(Trim(text));
  if (word != "true" && word != "false") return std::nullopt;
  return word == "true";
}

}  // namespace scrapline
