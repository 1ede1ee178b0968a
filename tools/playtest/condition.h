#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "playtest/words.h"

namespace scrapline {

// A dotted path into the state, such as "record.Chapter". A list has the members "0", "1", ... and "length".
class StatePath {
 public:
  explicit StatePath(std::string_view dotted);

  // The member of the state that it starts with: only that one has to be worked out.
  const std::string& Section() const { return steps_.front(); }
  // Null when there is nothing at the path.
  nlohmann::json ValueIn(const nlohmann::json& section) const;

 private:
  Words steps_;
};

// "PATH [RELATION] VALUE", said of the state. Without a relation the value at the path equals VALUE or, as a list,
// holds it; "~" asks for a text that contains it; "!=" and "!~" are their opposites; "<", "<=", ">" and ">=" compare
// numbers. VALUE is JSON, or else plain text. A big number counts as its value.
class Condition {
 public:
  // Takes its words off the front of `words`. Throws UsageError.
  explicit Condition(Words& words);

  const StatePath& Path() const { return path_; }
  bool HoldsIn(const nlohmann::json& section) const;

 private:
  bool Equals(const nlohmann::json& value) const;
  bool Contains(const nlohmann::json& value) const;
  bool Compares(const nlohmann::json& value) const;

  StatePath path_;
  std::string relation_ = "=";
  std::string text_;
  nlohmann::json wanted_;
};

}  // namespace scrapline
