#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/seconds.h"

namespace scrapline {

using Words = std::vector<std::string>;

// Splits a script's line at blanks, up to a word that starts with "#". Blanks inside double quotes or JSON brackets
// do not split; the quotes stay, so that "12" can be told from 12. Throws UsageError for an open quote.
Words SplitWords(std::string_view line);

std::string Unquote(std::string_view word);
// These throw UsageError.
float NumberFrom(std::string_view word);
Seconds SecondsFrom(std::string_view word);

}  // namespace scrapline
