/*
 * Looks up settings by scanning the shared Config list on each call and parsing the row's text
 * afresh. The typed readers all go through TryGetValue and turn a missing row or unreadable text
 * into a default. The Task versions wait for the list in OnceLoaded and then call the same
 * readers.
 */
#include "data/config_helper.h"

#include "base/text.h"

namespace scrapline {
namespace {

// `Args` is deduced from `read` alone, so a plain 0 can be passed for a float. The arguments are
// taken by value because the coroutine still needs them after it has waited.
template <class Result, class... Args>
Task<Result> OnceLoaded(Result (*read)(Args...), std::type_identity_t<Args>... args) {
  co_await Config::GetList();
  co_return read(args...);
}

}  // namespace

std::string ConfigHelper::ConvertEnumToConfigKey(ConfigKey key) {
  const std::string name = EnumName(key);
  // Parsing the name back tells a real member from a bare number.
  return ParseEnum<ConfigKey>(name) ? name : "";
}

bool ConfigHelper::TryConvertStringToConfigKey(std::string_view text, ConfigKey& key) {
  const std::optional<ConfigKey> member = ParseEnum<ConfigKey>(text);
  // The key is overwritten on failure too, so only the returned bool tells a match from the
  // fallback.
  key = member.value_or(ConfigKey::Txt_Black);
  return member.has_value();
}

const Config* ConfigHelper::TryGet(ConfigKey key) {
  const std::string name = ConvertEnumToConfigKey(key);
  for (const Config& row : Config::ConfigList) {
    if (row.key == name) return &row;
  }
  return nullptr;
}

std::string ConfigHelper::TryGetValue(ConfigKey key) {
  const Config* row = TryGet(key);
  return row ? row->value : "";
}

int ConfigHelper::TryGetValueAsInt(ConfigKey key, int defaultValue) {
  return ParseNumber<int>(TryGetValue(key)).value_or(defaultValue);
}

float ConfigHelper::TryGetValueAsFloat(ConfigKey key, float defaultValue) {
  return ParseNumber<float>(TryGetValue(key)).value_or(defaultValue);
}

bool ConfigHelper::TryGetValueAsBool(ConfigKey key, bool defaultValue) {
  const std::string value = ToLower(TryGetValue(key));
  // The default serves only for an empty value. Other text that is neither "true" nor "1", such as
  // "yes", gives false even when the default is true.
  return value.empty() ? defaultValue : value == "true" || value == "1";
}

Color ConfigHelper::TryGetValueAsColor(ConfigKey key, Color defaultColor) {
  return Color::Parse(TryGetValue(key)).value_or(defaultColor);
}

std::vector<ConfigHelper::ColorConfig> ConfigHelper::GetAllColorConfigs() {
  std::vector<ColorConfig> colors;
  for (const Config& row : Config::ConfigList) {
    const std::optional<ConfigKey> key = ParseEnum<ConfigKey>(row.key);
    const std::optional<Color> color = Color::Parse(row.value);
    // Rows whose key is no member or whose value is no color are skipped. Repeated keys all stay
    // in, unlike in TryGet.
    if (key && color) colors.push_back({*key, row.value, *color});
  }
  return colors;
}

Task<const Config*> ConfigHelper::Get(ConfigKey key) { return OnceLoaded(TryGet, key); }
Task<std::string> ConfigHelper::GetValue(ConfigKey key) { return OnceLoaded(TryGetValue, key); }
// A function pointer carries no default arguments, so the defaults are spelled out here.
Task<int> ConfigHelper::GetValueAsInt(ConfigKey key) { return OnceLoaded(TryGetValueAsInt, key, 0); }
Task<float> ConfigHelper::GetValueAsFloat(ConfigKey key) { return OnceLoaded(TryGetValueAsFloat, key, 0); }
Task<bool> ConfigHelper::GetValueAsBool(ConfigKey key) { return OnceLoaded(TryGetValueAsBool, key, false); }

Task<Color> ConfigHelper::GetValueAsColor(ConfigKey key, Color defaultColor) {
  return OnceLoaded(TryGetValueAsColor, key, defaultColor);
}

}  // namespace scrapline
