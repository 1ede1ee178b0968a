#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "adapters/analytics/vh_parameter.h"

namespace scrapline {

// A built-in analytics service: a file in the data folder with one JSON object a line,
//   {"time":"2030-01-07T11:00:00Z","event":"launch","parameters":[["ads_count",0]]}
// A full file moves to "<name>.old", replacing the one before, so that the two stay bounded.
class EventFile {
 public:
  // Pairs, since order counts and a key may come twice.
  using Parameters = std::vector<std::pair<std::string, VhParameter::Value>>;

  static constexpr std::uintmax_t kMaxBytes = 512 * 1024;

  explicit EventFile(std::string name) : name_(std::move(name)) {}

  // Throws when the file cannot be written.
  void Append(std::string_view eventName, const std::optional<Parameters>& parameters) const;

 private:
  std::string name_;
};

}  // namespace scrapline
