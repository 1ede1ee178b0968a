#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace scrapline {

// One parameter of an analytics event. -1 marks the kinds that it is not, so a whole number below 0, or a decimal of
// -1 or below, goes out as the empty text.
class VhParameter {
 public:
  using Value = std::variant<std::int64_t, double, std::string>;

  VhParameter(std::string key, std::integral auto whole) : key_(std::move(key)), value_(whole) {}
  VhParameter(std::string key, double decimal) : key_(std::move(key)), dvalue_(decimal) {}
  VhParameter(std::string key, std::string text) : key_(std::move(key)), strvalue_(std::move(text)) {}

  std::pair<std::string, Value> ConvertToFirebaseParameter() const;
  std::pair<std::string, std::string> ConvertToKeyValuePair() const;

 private:
  std::string key_;
  std::int64_t value_ = -1;
  double dvalue_ = -1;
  std::string strvalue_;
};

using VhParameters = std::vector<VhParameter>;

}  // namespace scrapline
