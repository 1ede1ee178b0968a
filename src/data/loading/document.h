#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace scrapline {

inline constexpr std::string_view kGameDataDocument = "GameData";

// A parsed data document: {"jsonObject": {sheet name: {"field:type": [cell texts]}}}. Other members are kept and
// ignored.
class Document {
 public:
  // Throws when the text is not such a document.
  explicit Document(std::string_view text);
  ~Document();

  nlohmann::ordered_json& Envelope() { return *envelope_; }
  const nlohmann::ordered_json& Sheets() const;

 private:
  std::unique_ptr<nlohmann::ordered_json> envelope_;
};

}  // namespace scrapline
