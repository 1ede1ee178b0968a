#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace scrapline {

// The player's small choices and marks, in a plain file. A change is written at once; when that fails it is logged and
// holds until the game ends. A damaged file, a missing key and a value of another type all give the fallback.
// Main thread only.
class Preferences {
 public:
  explicit Preferences(std::string file);

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  bool HasKey(std::string_view key) const { return values_.contains(key); }

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
  void DeleteKey(std::string_view key);

 private:
  using Value = std::variant<int, float, std::string>;

  template <class T>
  T Get(std::string_view key, T fallback) const;
  void Set(std::string_view key, Value value);
  void Read();
  void Write() const;

  std::string file_;
  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace scrapline
