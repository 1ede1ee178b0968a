/*
 * Parses text into a JSON object, checking the depth during the parse and the root's type after
 * it.
 */
#include "platform/device/parse_json.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace scrapline {

nlohmann::json ParseJsonObject(std::string_view text) {
  constexpr int kMaxDepth = 64;
  nlohmann::json value = nlohmann::json::parse(text, [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
    // A value inside 64 open arrays passes; inside 65 it ends the parse.
    if (depth > kMaxDepth) throw std::runtime_error("the JSON is nested too deeply");
    return true;
  });
  if (!value.is_object()) throw std::runtime_error("the JSON is not an object");
  return value;
}

}  // namespace scrapline
