/*
 * Picks the one value that a parameter holds, as a typed value or as text.
 */
#include "adapters/analytics/vh_parameter.h"

#include "base/format.h"

namespace scrapline {

std::pair<std::string, VhParameter::Value> VhParameter::ConvertToFirebaseParameter() const {
  // For a whole 7, `dvalue_` is still -1, so the next test returns 7; a decimal of -0.5 passes
  // here.
  if (dvalue_ > -1) return {key_, dvalue_};
  if (value_ >= 0) return {key_, value_};
  return {key_, strvalue_};
}

std::pair<std::string, std::string> VhParameter::ConvertToKeyValuePair() const {
  const auto toText = [](const auto& value) { return FormatArg(value).ToString(); };
  return {key_, std::visit(toText, ConvertToFirebaseParameter().second)};
}

}  // namespace scrapline
