/*
 * Turns flat JSON objects into a map of typed values and keeps the set of keys and each key's type
 * fixed after the defaults are loaded. `FromDefaults` fills the map, so it has to come first. Both
 * override paths end in `Replace`, which looks the key up and compares types before it stores
 * anything. The typed getters all go through `Get`, which shares the lookup in `Find`.
 */
#include "platform/device/settings.h"

#include <fmt/core.h>

#include <array>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "base/text.h"
#include "platform/device/files.h"
#include "platform/device/parse_json.h"

namespace scrapline {
namespace {

// In the order of the alternatives of Settings::Value.
constexpr std::array kTypeNames{"true or false", "a number", "a text"};

std::runtime_error Malformed(const std::string& file, const std::exception& reason) {
  return std::runtime_error(fmt::format("the settings file {} is malformed: {}", file, reason.what()));
}

std::optional<bool> ParseSwitch(std::string_view text) {
  return text == "1" || text == "0" ? text == "1" : ParseBool(text);
}

}  // namespace

Settings Settings::FromDefaults(const std::string& file) {
  // Read outside the `try`, so that a failure to read is not reported as malformed contents.
  const std::string json = ReadFile(file);
  try {
    Settings settings;
    settings.values_ = Parse(json);
    return settings;
  } catch (const std::exception& reason) {
    throw Malformed(file, reason);
  }
}

void Settings::OverrideFromFile(const std::string& file) {
  const auto json = ReadFileIfExists(file, kMaxSmallFileBytes);
  if (!json) return;
  try {
    // `Parse` finishes before the first replacement, so bad JSON changes nothing. A key that
    // `Replace` refuses stops the loop, and the keys sorted before it keep their new values.
    for (const auto& [key, value] : Parse(*json)) Replace(key, value);
  } catch (const std::exception& reason) {
    throw Malformed(file, reason);
  }
}

void Settings::Override(std::string_view assignment) {
  // The first equals sign splits, so "a=b=c" gives the key "a" the text "b=c".
  const std::size_t equals = assignment.find('=');
  if (equals == std::string_view::npos) throw std::invalid_argument(fmt::format("'{}' is not KEY=VALUE", assignment));
  const std::string_view key = assignment.substr(0, equals);
  const std::string_view text = assignment.substr(equals + 1);

  const Value& old = Find(key);
  // The old value's type decides how the text is read: "1" becomes true for a switch, 1.0 for a
  // number and stays "1" for a text. Text that doesn't fit, such as "lots" for a number, stays a
  // string, and `Replace` then throws.
  Value value = std::string(text);
  if (const auto on = ParseSwitch(text); on && std::holds_alternative<bool>(old)) value = *on;
  if (const auto number = ParseNumber<double>(text); number && std::holds_alternative<double>(old)) value = *number;
  Replace(key, std::move(value));
}

template <class T>
const T& Settings::Get(std::string_view key) const {
  const Value& value = Find(key);
  if (const T* typed = std::get_if<T>(&value)) return *typed;
  throw std::invalid_argument(fmt::format("the setting '{}' is {}", key, kTypeNames[value.index()]));
}

bool Settings::Bool(std::string_view key) const { return Get<bool>(key); }
double Settings::Number(std::string_view key) const { return Get<double>(key); }
const std::string& Settings::Text(std::string_view key) const { return Get<std::string>(key); }

Settings::Values Settings::Parse(std::string_view json) {
  const nlohmann::json object = ParseJsonObject(json);
  Values values;
  for (const auto& item : object.items()) {
    const nlohmann::json& value = item.value();
    if (value.is_boolean()) {
      values[item.key()] = value.get<bool>();
    } else if (value.is_number()) {
      // Integers are stored as doubles too, so that 60 and 60.0 have the same type.
      values[item.key()] = value.get<double>();
    } else if (value.is_string()) {
      values[item.key()] = value.get<std::string>();
    } else {
      throw std::invalid_argument(fmt::format("'{}' is neither true, false, a number nor a text", item.key()));
    }
  }
  return values;
}

const Settings::Value& Settings::Find(std::string_view key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) throw std::invalid_argument(fmt::format("there is no setting '{}'", key));
  return found->second;
}

void Settings::Replace(std::string_view key, Value value) {
  const std::size_t type = Find(key).index();
  if (value.index() != type)
    throw std::invalid_argument(fmt::format("the setting '{}' must be {}", key, kTypeNames[type]));
  // `Find` has already thrown for an unknown key, so this lookup succeeds and the map never grows.
  values_.find(key)->second = std::move(value);
}

}  // namespace scrapline
