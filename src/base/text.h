// Small text operations. None depends on the locale; letter case means ASCII letters only.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scrapline {

std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
// What has been put in is not searched again. An empty `pattern` matches nowhere.
std::string ReplaceAll(std::string text, std::string_view pattern, std::string_view replacement);

// Empty pieces are kept, so there is always at least one. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

// The whole text as a finite number that fits T (int, std::int64_t, float or double). Blanks around it and a leading
// "+" are allowed.
template <class T>
std::optional<T> ParseNumber(std::string_view text);

// "true" or "false" in any letter case, blanks around it allowed.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace scrapline
