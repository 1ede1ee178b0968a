#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/enum_names.h"

namespace scrapline {

// A cell that does not parse as its number, switch or list. Unlike other faults it spoils only its own table.
class ValueFailure : public std::runtime_error {
 public:
  ValueFailure(std::string_view cell, std::string_view reader);
};

// Refers to one data member of a row, to fill it from a cell or to write it as one.
class Field {
 public:
  Field(int& member) : member_(&member) {}
  Field(float& member) : member_(&member) {}
  Field(bool& member) : member_(&member) {}
  Field(std::string& member) : member_(&member) {}
  Field(std::vector<int>& member) : member_(&member) {}
  template <NamedEnum E>
  Field(E& member)
      : member_(Enumeration{&DescribeEnum(member), [&member] { return static_cast<int>(member); },
                            [&member](int value) { member = static_cast<E>(value); }}) {}

  // Reads `cell` as the column's `typeName` says. Throws ValueFailure, or std::invalid_argument for any other fault,
  // such as a type that is not the member's.
  void Read(std::string_view typeName, const std::string& cell) const;
  std::string ToText() const;

 private:
  struct Enumeration {
    const EnumInfo* info;
    std::function<int()> get;
    std::function<void(int)> set;
  };

  template <class T>
  void Store(T value, std::string_view typeName) const;
  void ReadEnumeration(std::string_view typeName, const std::string& cell) const;

  std::variant<int*, float*, bool*, std::string*, std::vector<int>*, Enumeration> member_;
};

}  // namespace scrapline
