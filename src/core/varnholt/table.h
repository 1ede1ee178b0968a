// Keyed tables that are stored as data assets. The game's own rules are not among them: those are data/tables.h.
#pragma once

#include <fmt/ranges.h>

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "base/log.h"
#include "base/text.h"
#include "engine/scene/singleton.h"

namespace scrapline::Varnholt {

// Marks a table whose keys have two parts.
struct IMultiKeyTable {};

class Table {
 public:
  virtual ~Table() = default;

  // Takes the stored form.
  virtual void Read(const nlohmann::json& stored) = 0;
  // Makes what was read ready for use.
  virtual void Load() {}
};

// Row i belongs to key i. T_KEY is int, float or std::string, or a pair or tuple of two of them; T_Data converts from
// JSON. Stored as {"mFirstKey": [texts], "mSecondKey": [texts], "mDataList": [rows]}.
template <class T_Data, class T_KEY>
class TableOf : public Table {
 public:
  void Read(const nlohmann::json& stored) override {
    stored.at("mFirstKey").get_to(FirstKey);
    SecondKey = stored.value("mSecondKey", std::vector<std::string>{});
    stored.at("mDataList").get_to(DataList);
  }

  // The first row of a key wins. A key that does not parse, or a list that is too short, throws; the keys before stay.
  void Load() override {
    dicData_.clear();
    for (std::size_t i = 0; i < FirstKey.size(); ++i) {
      const T_KEY key = KeyAt(i);
      if (!dicData_.contains(key)) {
        dicData_.emplace(key, DataList.at(i));
      } else if (kHasTwoParts) {
        LogError("Duplicate key found: {0}. Index: {1}, Table: {2}", key, i, BareTypeName(typeid(*this)));
      }
    }
  }

  std::vector<T_KEY> GetKeys() const {
    std::vector<T_KEY> keys;
    for (const auto& [key, row] : dicData_) keys.push_back(key);
    return keys;
  }

  // Null when there is no such key.
  const T_Data* GetData(const T_KEY& key) const { return dicData_.contains(key) ? &dicData_.at(key) : nullptr; }

  void RemoveCheatData() { CheatData.reset(); }

  T_Data GenericDataType{};
  std::vector<std::string> FirstKey;
  std::vector<std::string> SecondKey;
  std::vector<T_Data> DataList;
  std::optional<T_Data> CheatData;

 private:
  static constexpr bool kHasTwoParts = requires { std::tuple_size<T_KEY>::value; };

  template <class Part>
  static Part Convert(const std::string& text) {
    if constexpr (std::same_as<Part, std::string>) {
      return text;
    } else {
      if (const std::optional<Part> number = ParseNumber<Part>(text)) return *number;
      throw std::invalid_argument("the key \"" + text + "\" is not a number");
    }
  }

  T_KEY KeyAt(std::size_t i) const {
    if constexpr (kHasTwoParts) {
      return {Convert<std::tuple_element_t<0, T_KEY>>(FirstKey[i]),
              Convert<std::tuple_element_t<1, T_KEY>>(SecondKey.at(i))};
    } else {
      return Convert<T_KEY>(FirstKey[i]);
    }
  }

  std::map<T_KEY, T_Data> dicData_;
};

}  // namespace scrapline::Varnholt
