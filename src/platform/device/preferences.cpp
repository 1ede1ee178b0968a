/*
 * Keeps the preferences in a map that the constructor fills from a JSON file. Getters read only
 * the map; a real change rewrites the whole file.
 */
#include "platform/device/preferences.h"

#include <nlohmann/json.hpp>

#include "base/log.h"
#include "platform/device/files.h"
#include "platform/device/parse_json.h"

namespace scrapline {

Preferences::Preferences(std::string file) : file_(std::move(file)) {
  try {
    Read();
  } catch (const std::exception& error) {
    LogWarning("The preferences in {} are damaged, so the defaults hold: {}", file_, error.what());
  }
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
  const auto found = values_.find(key);
  // Types are not converted: a stored int 1 read as a float gives the fallback.
  const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const { return Get(key, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) const { return Get(key, fallback); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  return Get(key, std::string(fallback));
}

void Preferences::DeleteKey(std::string_view key) {
  if (values_.erase(std::string(key)) > 0) Write();
}

void Preferences::Set(std::string_view key, Value value) {
  const auto [entry, added] = values_.try_emplace(std::string(key));
  // A new entry starts as int 0, so without `added` setting a missing key to 0 would never be
  // saved.
  if (!added && entry->second == value) return;
  entry->second = std::move(value);
  Write();
}

void Preferences::Read() {
  // A missing file counts as an empty object, so a first start logs no damage.
  const nlohmann::json object = ParseJsonObject(ReadFileIfExists(file_, kMaxSmallFileBytes).value_or("{}"));
  for (const auto& item : object.items()) {
    if (item.value().is_number_integer()) values_[item.key()] = item.value().get<int>();
    if (item.value().is_number_float()) values_[item.key()] = item.value().get<float>();
    // Booleans, nulls, arrays and objects match no branch, so the next write leaves them out.
    if (item.value().is_string()) values_[item.key()] = item.value().get<std::string>();
  }
}

void Preferences::Write() const {
  // Starts as an object because an empty map must give {}, not null, which `Read` would reject.
  nlohmann::json object = nlohmann::json::object();
  for (const auto& entry : values_) {
    object[entry.first] = std::visit([](const auto& value) { return nlohmann::json(value); }, entry.second);
  }
  try {
    // `dump` throws on text that is not UTF-8, so it stays inside the try.
    WriteFileAtomically(file_, object.dump(2) + '\n');
  } catch (const std::exception& error) {
    LogWarning("The preferences were not saved: {}", error.what());
  }
}

}  // namespace scrapline
