#pragma once

#include <string>
#include <vector>

#include "base/color.h"
#include "data/tables.h"

namespace scrapline {

SCRAPLINE_ENUM(ConfigKey, Txt_Black, Txt_Red, Txt_White, Txt_Light_Green, Txt_Brown, Txt_Yellow);

// Reads the Config table by key; the first row with the key counts. A missing row or a bad value never throws.
class ConfigHelper {
 public:
  struct ColorConfig {
    ConfigKey key;
    std::string value;
    Color color;
  };

  // Empty for a number that is no member.
  static std::string ConvertEnumToConfigKey(ConfigKey key);
  static bool TryConvertStringToConfigKey(std::string_view text, ConfigKey& key);

  // These read the table as it is.
  static bool IsLoaded() { return !Config::ConfigList.empty(); }
  static const Config* TryGet(ConfigKey key);
  static std::string TryGetValue(ConfigKey key);
  static int TryGetValueAsInt(ConfigKey key, int defaultValue = 0);
  static float TryGetValueAsFloat(ConfigKey key, float defaultValue = 0);
  static bool TryGetValueAsBool(ConfigKey key, bool defaultValue = false);
  static Color TryGetValueAsColor(ConfigKey key, Color defaultColor = kClear);
  static std::vector<ColorConfig> GetAllColorConfigs();

  // These load the table first when needed, and fail when that does.
  static Task<const Config*> Get(ConfigKey key);
  static Task<std::string> GetValue(ConfigKey key);
  static Task<int> GetValueAsInt(ConfigKey key);
  static Task<float> GetValueAsFloat(ConfigKey key);
  static Task<bool> GetValueAsBool(ConfigKey key);
  static Task<Color> GetValueAsColor(ConfigKey key, Color defaultColor = kClear);
};

}  // namespace scrapline
