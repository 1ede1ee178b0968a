#pragma once

namespace scrapline {

// Whether the character has no ink, and so may hang beyond the end of a line.
bool IsBlank(char32_t code);

// Whether a line may end between these two neighbours.
bool MayBreakBetween(char32_t before, char32_t after);

// Whether a place where a line may end is also a good one. In Chinese and Japanese that is after a space, a mark or a
// word's hiragana ending; elsewhere they all are.
bool EndsPhrase(char32_t before, char32_t after);

}  // namespace scrapline
