#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"

namespace scrapline {

// Reads the fields of a backend document, which must outlive it. A field that is absent or null gives the empty value
// of its type; one of another type throws std::invalid_argument, which names it.
class DocumentFields {
 public:
  explicit DocumentFields(const nlohmann::json& object) : object_(object) {}

  bool Bool(const char* name) const;
  std::int64_t Whole(const char* name) const;
  float Decimal(const char* name) const;
  std::optional<std::string> Text(const char* name) const;
  std::string Bytes(const char* name) const;
  // In universal time; the empty one is the start of 1970.
  DateTime Timestamp(const char* name) const;
  std::optional<std::vector<std::string>> Texts(const char* name) const;
  // A list of any values, each as text.
  std::vector<std::string> ValuesAsText(const char* name) const;
  std::map<std::string, float> Decimals(const char* name) const;
  DocumentFields Record(const char* name) const;

 private:
  const nlohmann::json* Find(const char* name, bool (*isOfType)(const nlohmann::json&)) const;

  const nlohmann::json& object_;
};

}  // namespace scrapline
