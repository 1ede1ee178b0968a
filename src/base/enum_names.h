// Enumerations that know their members' names, for saves, data tables, sprite names and terms.
//
//   SCRAPLINE_ENUM(E_Fruit, None = 0, Apple = 10, Pear);
//   EnumName(E_Fruit::Pear)        "Pear"
//   ParseEnum<E_Fruit>("Apple")    E_Fruit::Apple
//
// Declare them at namespace scope. A member's value, where given, is a plain decimal number.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#define SCRAPLINE_ENUM(Name, ...)                                 \
  enum class Name;                                                \
  inline const ::scrapline::EnumInfo& DescribeEnum(Name) {        \
    static const ::scrapline::EnumInfo info(#Name, #__VA_ARGS__); \
    return info;                                                  \
  }                                                               \
  enum class Name { __VA_ARGS__ }

namespace scrapline {

class EnumInfo {
 public:
  struct Member {
    std::string_view name;
    int value;
  };

  // Both texts must outlive this.
  EnumInfo(std::string_view typeName, std::string_view declaration);

  std::string_view TypeName() const { return typeName_; }
  const std::vector<Member>& Members() const { return members_; }
  std::string NameOf(int value) const;
  std::optional<int> ValueOf(std::string_view name) const;

 private:
  std::string_view typeName_;
  std::vector<Member> members_;
};

template <class E>
concept NamedEnum = requires(E value) { DescribeEnum(value); };

// The member's name, or the digits of a value that is no member.
template <NamedEnum E>
std::string EnumName(E value) {
  return DescribeEnum(value).NameOf(static_cast<int>(value));
}

// The member of exactly that name.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  const std::optional<int> value = DescribeEnum(E{}).ValueOf(name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

// Every member, in the order declared.
template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const EnumInfo::Member& member : DescribeEnum(E{}).Members()) values.push_back(static_cast<E>(member.value));
  return values;
}

}  // namespace scrapline
