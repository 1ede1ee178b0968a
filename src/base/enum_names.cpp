/*
 * Builds a table of names and values from the text of an enum's declaration, then searches it in
 * order, so the first of two names with one value wins.
 */
#include "base/enum_names.h"

#include "base/text.h"

namespace scrapline {

EnumInfo::EnumInfo(std::string_view typeName, std::string_view declaration) : typeName_(typeName) {
  int next = 0;
  for (const std::string_view entry : Split(declaration, ',')) {
    const std::vector<std::string_view> sides = Split(entry, '=');
    const std::string_view name = Trim(sides[0]);
    if (name.empty()) continue;
    // "A = 5, B" gives 5 and 6. A value that is not a plain number throws.
    if (sides.size() > 1) next = ParseNumber<int>(sides[1]).value();
    members_.push_back({name, next++});
  }
}

std::string EnumInfo::NameOf(int value) const {
  for (const Member& member : members_) {
    if (member.value == value) return std::string(member.name);
  }
  return std::to_string(value);
}

std::optional<int> EnumInfo::ValueOf(std::string_view name) const {
  for (const Member& member : members_) {
    if (member.name == name) return member.value;
  }
  return std::nullopt;
}

}  // namespace scrapline
