#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace scrapline {

// What an installation can configure. assets/settings.json is a flat object that defines every key with its type
// (switch, number or text) and default; `settings.json` in the data folder and then `--set` override values.
// An unknown key or a value of the wrong type throws, when reading as when overriding.
class Settings {
 public:
  static Settings FromDefaults(const std::string& file);

  // Does nothing when there is no such file.
  void OverrideFromFile(const std::string& file);
  // "KEY=VALUE". A switch is true, false, 1 or 0. Throws std::invalid_argument.
  void Override(std::string_view assignment);

  bool Bool(std::string_view key) const;
  double Number(std::string_view key) const;
  const std::string& Text(std::string_view key) const;

 private:
  using Value = std::variant<bool, double, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  static Values Parse(std::string_view json);
  const Value& Find(std::string_view key) const;
  void Replace(std::string_view key, Value value);
  template <class T>
  const T& Get(std::string_view key) const;

  Values values_;
};

}  // namespace scrapline
