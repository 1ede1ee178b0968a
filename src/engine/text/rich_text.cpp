/*
 * Turns text into a flat list of characters, each with its own size, colour and boldness. The
 * parser walks the text once: at a '<' it tries to apply a tag, which changes the stacks or the
 * bold depth, and otherwise it decodes one character and stamps it with the innermost values. A
 * tag it cannot apply is kept as ordinary characters. The public parsing functions differ in
 * whether tags count and where the result goes; StripMarkup parses and then keeps only the
 * letters.
 */
#include "engine/text/rich_text.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/text.h"
#include "engine/text/utf8.h"

namespace scrapline {
namespace {

// In bytes, with both brackets: a '>' further on does not close the tag.
constexpr std::size_t kLongestTag = 32;
constexpr float kLargestSize = 1000;
// What relative sizes refer to when only the letters are wanted.
constexpr float kTypicalSize = 48;

constexpr std::array<std::pair<std::string_view, std::uint32_t>, 8> kNamedColors{{{"black", 0x000000},
                                                                                  {"white", 0xFFFFFF},
                                                                                  {"grey", 0x808080},
                                                                                  {"red", 0xFF0000},
                                                                                  {"orange", 0xFFA500},
                                                                                  {"yellow", 0xFFFF00},
                                                                                  {"green", 0x00FF00},
                                                                                  {"blue", 0x0000FF}}};

std::optional<Color> ParseColor(std::string_view value) {
  for (const auto& [name, rgb] : kNamedColors) {
    if (value == name) return Color::Hex(rgb);
  }
  return Color::Parse(value);
}

// The percentage is taken first, and a sign then adds the base. With a base of 48, 50% gives 24,
// -25% gives -12 + 48 = 36, and -100% gives 0, which is refused.
std::optional<float> ParseSize(std::string_view value, float baseSize) {
  const bool isRelative = value.starts_with('+') || value.starts_with('-');
  const bool isPercent = value.ends_with('%');
  if (isPercent) value.remove_suffix(1);

  const auto number = ParseNumber<float>(value);
  if (!number) return std::nullopt;
  float size = *number;
  if (isPercent) size *= baseSize / 100;
  if (isRelative) size += baseSize;
  return size > 0 && size <= kLargestSize ? std::optional(size) : std::nullopt;
}

std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view prefix) {
  if (!tag.starts_with(prefix)) return std::nullopt;
  tag.remove_prefix(prefix.size());
  // A lone quote is left in the value, as a pair needs two characters.
  const bool isQuoted = tag.size() >= 2 && tag.starts_with('"') && tag.ends_with('"');
  return isQuoted ? tag.substr(1, tag.size() - 2) : tag;
}

// Kept from one text to the next for the memory of its stacks.
class Parser {
 public:
  void Parse(std::string_view text, float size, bool withTags, std::vector<StyledCharacter>& characters) {
    size_ = size;
    // The parser is reused, so whatever the last text left open is reset first.
    sizes_.clear();
    colors_.clear();
    boldDepth_ = 0;
    characters_ = &characters;
    characters.clear();
    characters.reserve(text.size());  // no more characters than bytes
    while (!text.empty()) {
      // A refused tag leaves the text untouched, so its '<' is then read as a character.
      if (!withTags || !TakeTag(text)) Add(TakeCharacter(text));
    }
  }

 private:
  void Add(char32_t code) {
    if (code == U'\t') code = U' ';
    const bool isControl = code < U' ' || (code >= 0x7F && code < 0xA0);
    // Carriage returns go too, so a Windows line ending gives one line break.
    if (isControl && code != U'\n') return;
    characters_->push_back({code, sizes_.empty() ? size_ : sizes_.back(),
                            colors_.empty() ? std::nullopt : colors_.back(), boldDepth_ > 0});
  }

  bool TakeTag(std::string_view& text) {
    if (!text.starts_with('<')) return false;
    const std::size_t end = text.substr(0, kLongestTag).find('>');
    if (end == std::string_view::npos || !Apply(text.substr(1, end - 1))) return false;
    text.remove_prefix(end + 1);
    return true;
  }

  bool Apply(std::string_view tag) {
    if (const auto value = ValueOf(tag, "color=")) return Push(colors_, ParseColor(*value));
    // Relative to the whole text's size, not the enclosing tag's: 50% inside 50% at 48 is 24, not
    // 12.
    if (const auto value = ValueOf(tag, "size=")) return Push(sizes_, ParseSize(*value, size_));
    // A closing tag with nothing open is still consumed, and changes nothing.
    if (tag == "/color") {
      Pop(colors_);
    } else if (tag == "/size") {
      Pop(sizes_);
    } else if (tag == "b") {
      ++boldDepth_;
    } else if (tag == "/b") {
      boldDepth_ = std::max(0, boldDepth_ - 1);
    } else if (tag == "br") {
      Add(U'\n');
    } else {
      return false;
    }
    return true;
  }

  template <class Stack, class T>
  static bool Push(Stack& stack, const std::optional<T>& value) {
    if (value) stack.push_back(*value);
    return value.has_value();
  }

  template <class Stack>
  static void Pop(Stack& stack) {
    if (!stack.empty()) stack.pop_back();
  }

  float size_ = 0;  // the text's own; so is its colour, which is none
  // What the open tags set, the innermost last.
  std::vector<float> sizes_;
  // Optional elements give both branches in Add the same type.
  std::vector<std::optional<Color>> colors_;
  // A count, so that closing an inner bold leaves the outer one in force.
  int boldDepth_ = 0;
  std::vector<StyledCharacter>* characters_ = nullptr;
};

// One parser per thread, so threads that parse at the same time do not share its stacks.
void Parse(std::string_view text, float size, bool withTags, std::vector<StyledCharacter>& characters) {
  thread_local Parser parser;
  parser.Parse(text, size, withTags, characters);
}

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text, float size) {
  std::vector<StyledCharacter> characters;
  Parse(text, size, true, characters);
  return characters;
}

std::vector<StyledCharacter> ParsePlainText(std::string_view text, float size) {
  std::vector<StyledCharacter> characters;
  Parse(text, size, false, characters);
  return characters;
}

// Replaces what the vector held but keeps its capacity, which saves allocations when called often.
void ParseRichText(std::string_view text, float size, std::vector<StyledCharacter>& characters) {
  Parse(text, size, true, characters);
}

void ParsePlainText(std::string_view text, float size, std::vector<StyledCharacter>& characters) {
  Parse(text, size, false, characters);
}

std::string ToUtf8(const std::vector<StyledCharacter>& characters) {
  std::string text;
  for (const StyledCharacter& character : characters) AppendCharacter(text, character.code);
  return text;
}

// Follows the parser's rules for characters as well: tabs come out as spaces, and a br tag as a
// line break.
std::string StripMarkup(std::string_view text) { return ToUtf8(ParseRichText(text, kTypicalSize)); }

}  // namespace scrapline
