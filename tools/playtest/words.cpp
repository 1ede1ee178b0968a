/*
 * Cuts script lines into words and converts words to text, numbers and durations, with UsageError
 * for what does not fit.
 */
#include "playtest/words.h"

#include <fmt/core.h>

#include "app/command_line.h"
#include "base/text.h"

namespace scrapline {
namespace {

std::size_t LengthOfFirstWord(std::string_view line) {
  bool quoted = false;
  int brackets = 0;
  std::size_t end = 0;
  for (; end < line.size(); ++end) {
    const char c = line[end];
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    // Brackets inside quotes do not get here. `{"a b": [1, 2]} 5` yields the whole object first,
    // since the depth is 0 only at the last blank. A stray closing bracket makes it negative,
    // which still splits.
    if (c == '[' || c == '{') ++brackets;
    if (c == ']' || c == '}') --brackets;
    if ((c == ' ' || c == '\t') && brackets <= 0) break;
  }
  if (quoted) throw UsageError("a quote is not closed");
  return end;
}

}  // namespace

Words SplitWords(std::string_view line) {
  Words words;
  // Quotes stay in the word, so its size is exactly the text used up.
  for (line = Trim(line); !line.empty() && !line.starts_with('#'); line = Trim(line.substr(words.back().size()))) {
    words.emplace_back(line.substr(0, LengthOfFirstWord(line)));
  }
  return words;
}

std::string Unquote(std::string_view word) {
  // A lone quote mark is too short to be a pair and stays.
  const bool quoted = word.size() >= 2 && word.starts_with('"') && word.ends_with('"');
  return std::string(quoted ? word.substr(1, word.size() - 2) : word);
}

float NumberFrom(std::string_view word) {
  const auto number = ParseNumber<float>(word);
  if (!number) throw UsageError(fmt::format("{} is not a number", word));
  return *number;
}

Seconds SecondsFrom(std::string_view word) {
  constexpr Seconds kLongest = std::chrono::years(100);
  // Unreadable text becomes -1 and fails the range check below; 0 is allowed.
  const Seconds length(ParseNumber<double>(word).value_or(-1));
  if (length < 0s || length > kLongest) throw UsageError(fmt::format("{} is not a number of seconds", word));
  return length;
}

}  // namespace scrapline
