#pragma once

namespace scrapline {

// Whether the character has no ink, and so may hang beyond the end of a line.
bool IsBlank(char32_t code);

// Whether a line may end between these two neighbours.
bool MayBreakBetween(char32_t before, char32_t after);

}  // namespace scrapline
