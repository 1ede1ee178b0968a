/*
 * Decides about line breaks from the two neighbouring characters alone, without state or a
 * dictionary. MayBreakBetween says whether a break is allowed; EndsPhrase only ranks one that is,
 * so it can answer true for pairs that MayBreakBetween refuses.
 */
#include "engine/text/line_breaks.h"

#include <string_view>

namespace scrapline {
namespace {

constexpr std::u32string_view kNeverFirst =
    U"!%),.:;?]}…、。，．・：；！？％）］｝」』】〉》〕〜～ー々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
constexpr std::u32string_view kNeverLast = U"([{（［｛「『【〈《〔";
constexpr std::u32string_view kEndsClause = U"、，。：！？）」";

bool IsHiragana(char32_t code) { return code >= 0x3041 && code <= 0x3096; }

bool IsIn(std::u32string_view set, char32_t code) { return set.find(code) != std::u32string_view::npos; }

// Chinese and Japanese, with their punctuation. Korean has spaces between its words, and breaks there.
bool IsWrittenWithoutSpaces(char32_t code) {
  return (code >= 0x3000 && code <= 0x312F) || (code >= 0x3400 && code <= 0x9FFF) ||
         (code >= 0xF900 && code <= 0xFAFF) || (code >= 0xFF00 && code <= 0xFF9F);
}

}  // namespace

bool IsBlank(char32_t code) { return code == U' ' || code == U'\n' || code == U'\u3000'; }

bool MayBreakBetween(char32_t before, char32_t after) {
  // Blanks stay with the line before them: in a run of spaces only the place after the last one
  // qualifies.
  if (IsBlank(after)) return false;
  if (IsBlank(before)) return true;
  // The sign of a number is not a hyphen.
  if (before == U'-') return after < U'0' || after > U'9';
  if (!IsWrittenWithoutSpaces(before) && !IsWrittenWithoutSpaces(after)) return false;
  return !IsIn(kNeverFirst, after) && !IsIn(kNeverLast, before);
}

bool EndsPhrase(char32_t before, char32_t after) {
  if (!IsWrittenWithoutSpaces(before) && !IsWrittenWithoutSpaces(after)) return true;
  if (IsBlank(before) || IsIn(kEndsClause, before)) return true;
  // は before 私 ends a phrase, but お before 茶 does not, since that prefix belongs to the next word.
  const bool isPolitePrefix = before == U'お' || before == U'ご';
  return IsHiragana(before) && !isPolitePrefix && !IsHiragana(after);
}

}  // namespace scrapline
