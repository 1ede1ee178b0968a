#pragma once

#include <string>
#include <string_view>

namespace scrapline {

// Removes the first character of a text that is not empty. A byte that begins no valid character gives '?'.
char32_t TakeCharacter(std::string_view& text);

void AppendCharacter(std::string& text, char32_t code);

}  // namespace scrapline
