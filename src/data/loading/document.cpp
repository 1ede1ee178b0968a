/*
 * Parses a data document and checks its outer shape; the contents of the sheets are left to their
 * readers.
 */
#include "data/loading/document.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace scrapline {
namespace {

using Json = nlohmann::ordered_json;

// Copying a value recurses, so a deep one could overflow the stack.
bool RefuseDeepNesting(int depth, Json::parse_event_t, Json&) {
  constexpr int kMaxDepth = 32;
  // Returning false would only drop the deep value and let parsing go on, so this throws.
  if (depth > kMaxDepth) throw std::invalid_argument("the data document is nested too deeply");
  return true;
}

}  // namespace

Document::Document(std::string_view text) : envelope_(std::make_unique<Json>(Json::parse(text, RefuseDeepNesting))) {
  // The order matters: `contains` is also false for an envelope that is no object, so Sheets is
  // called only when the member exists.
  if (!envelope_->contains("jsonObject") || !Sheets().is_object()) {
    throw std::invalid_argument("the data document has no \"jsonObject\"");
  }
}

Document::~Document() = default;

const Json& Document::Sheets() const { return envelope_->at("jsonObject"); }

}  // namespace scrapline
