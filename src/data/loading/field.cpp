/*
 * Converts between cell texts and the members of a row. Read chooses the parser by the column's
 * type name, and Store then checks that the member has that type; type names outside the basic
 * ones go to ReadEnumeration. Which exception is thrown matters, since ValueFailure is the one
 * that spoils only its own table.
 */
#include "data/loading/field.h"

#include <fmt/format.h>

#include "base/text.h"

namespace scrapline {
namespace {

template <class T>
T ReadNumber(const std::string& cell, std::string_view reader) {
  if (const std::optional<T> number = ParseNumber<T>(cell)) return *number;
  throw ValueFailure(cell, reader);
}

// An empty cell is a failure, but any other text that ParseBool cannot read counts as false.
bool ReadBool(const std::string& cell) {
  if (cell.empty()) throw ValueFailure(cell, "bool");
  return ParseBool(cell).value_or(false);
}

std::vector<int> ReadList(std::string_view cell) {
  if (!cell.starts_with('[') || !cell.ends_with(']')) throw ValueFailure(cell, "List<int>");
  std::vector<int> list;
  if (cell == "[]") return list;
  for (const std::string_view piece : Split(cell.substr(1, cell.size() - 2), ',')) {
    const std::optional<int> number = ParseNumber<int>(piece);
    // A bad piece is not a ValueFailure, unlike missing brackets: "[1,x]" throws the graver kind,
    // "1,2" the milder.
    if (!number) throw std::invalid_argument(fmt::format("\"{}\" in {} is not a whole number", piece, cell));
    list.push_back(*number);
  }
  return list;
}

std::string Without(std::string text, std::string_view unwanted) {
  for (std::size_t at; (at = text.find(unwanted)) != std::string::npos;) text.erase(at, unwanted.size());
  return text;
}

[[noreturn]] void ThrowWrongType(std::string_view typeName) {
  throw std::invalid_argument(fmt::format("the field in this position is not of the type \"{}\"", typeName));
}

}  // namespace

ValueFailure::ValueFailure(std::string_view cell, std::string_view reader)
    : std::runtime_error(fmt::format("Parse Faield => {} To {}", cell, reader)) {}

// The cell is parsed before the member's type is looked at, so "x" in an int column raises
// ValueFailure even when the member is a string.
void Field::Read(std::string_view typeName, const std::string& cell) const {
  if (typeName == "int" || typeName == "Int" || typeName == "Int32") {
    Store(ReadNumber<int>(cell, "int"), typeName);
  } else if (typeName == "float" || typeName == "Float") {
    Store(ReadNumber<float>(cell, "float"), typeName);
  } else if (typeName == "bool" || typeName == "Bool") {
    Store(ReadBool(cell), typeName);
  } else if (typeName == "string" || typeName == "String") {
    Store(cell, typeName);
  } else if (typeName == "list<int>" || typeName == "List<int>") {
    Store(ReadList(cell), typeName);
  } else {
    ReadEnumeration(typeName, cell);
  }
}

template <class T>
void Field::Store(T value, std::string_view typeName) const {
  // The variant holds pointers, so get_if gives a pointer to a pointer.
  if (T* const* member = std::get_if<T*>(&member_)) {
    **member = std::move(value);
  } else if constexpr (std::is_same_v<T, int>) {
    // The recursion ends here, as T is then float. The reverse is refused: a float column cannot
    // fill an int member. Whole numbers beyond 2^24 may be rounded, so 16777217 becomes 16777216.
    Store(static_cast<float>(value), typeName);  // a column of whole numbers may fill a decimal field
  } else {
    ThrowWrongType(typeName);
  }
}

void Field::ReadEnumeration(std::string_view typeName, const std::string& cell) const {
  const auto* member = std::get_if<Enumeration>(&member_);
  // "Enum<E_GearType>" and "E_GearType" name the same type once the wrapping is removed.
  if (!member || member->info->TypeName() != Without(Without(std::string(typeName), "Enum<"), ">")) {
    ThrowWrongType(typeName);
  }
  std::optional<int> value = member->info->ValueOf(cell);
  // Names are tried before numbers. A number is not checked against the members, so any int is
  // stored as it is. The member is set last and keeps its old value when the cell is refused.
  if (!value) value = ParseNumber<int>(cell);
  if (!value) throw std::invalid_argument(fmt::format("{} has no member \"{}\"", member->info->TypeName(), cell));
  member->set(*value);
}

std::string Field::ToText() const {
  return std::visit(
      []<class T>(const T& member) {
        if constexpr (std::is_same_v<T, Enumeration>) {
          return member.info->NameOf(member.get());
        } else if constexpr (std::is_same_v<T, std::vector<int>*>) {
          // Gives "[1,2]", or "[]" for an empty list, which ReadList accepts again.
          return fmt::format("[{}]", fmt::join(*member, ","));
        } else {
          return fmt::format("{}", *member);
        }
      },
      member_);
}

}  // namespace scrapline
