/*
 * Decodes and encodes one UTF-8 character at a time, with both directions sharing the table of
 * least codes per length.
 */
#include "engine/text/utf8.h"

#include <array>
#include <bit>

namespace scrapline {
namespace {

// The least code that takes 1, 2, 3 and 4 bytes.
constexpr std::array<char32_t, 4> kFirstOfLength{0, 0x80, 0x800, 0x10000};
constexpr char32_t kLastCode = 0x10FFFF;

bool IsSurrogate(char32_t code) { return code >= 0xD800 && code <= 0xDFFF; }

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;

  // The lead byte's leading ones give the length: 0xE2 has three, so two bytes follow and the mask
  // 0x0F leaves 2. A stray continuation byte gives 0 here.
  const std::size_t following = std::countl_one(lead) - 1;
  if (following == 0 || following >= kFirstOfLength.size() || following > text.size()) return U'?';
  char32_t code = lead & (0x3F >> following);
  for (const char byte : text.substr(0, following)) {
    // On failure only the lead byte is gone, so decoding resumes at the very next byte.
    if ((byte & 0xC0) != 0x80) return U'?';
    code = code << 6 | (byte & 0x3F);
  }
  // Rejects overlong forms, such as 0xC0 0x80 for 0.
  if (code < kFirstOfLength[following] || code > kLastCode || IsSurrogate(code)) return U'?';
  text.remove_prefix(following);
  return code;
}

void AppendCharacter(std::string& text, char32_t code) {
  constexpr std::array<char32_t, 4> kLeadBits{0, 0xC0, 0xE0, 0xF0};
  int following = 3;
  while (code < kFirstOfLength[following]) --following;
  text += static_cast<char>(kLeadBits[following] | code >> (6 * following));
  while (following-- > 0) text += static_cast<char>(0x80 | (code >> (6 * following) & 0x3F));
}

}  // namespace scrapline
