/*
 * Turns the loosely typed JSON of a backend document into plain C++ values. The readers go through
 * Find, which folds an absent field and a null one into a null pointer and checks the type of the
 * rest, so that a reader has only to choose its empty value and convert. Bytes, Texts and Decimals
 * check their elements too, and report a bad one under the name of the whole field.
 */
#include "online/cloud/document_fields.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace scrapline {
namespace {

using nlohmann::json;

// Wraps a member test of json as a plain function, which fits both Find's function pointer and
// std::all_of.
template <auto Test>
bool Is(const json& value) {
  return (value.*Test)();
}

void Require(bool isWellTyped, const char* name) {
  if (!isWellTyped) throw std::invalid_argument(std::string("the field \"") + name + "\" has the wrong type");
}

float ToFloat(const json& number) {
  // A double outside the range of float has no defined conversion, so it is clamped first: 1e300
  // becomes about 3.4e38.
  constexpr double kLargest = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(number.get<double>(), -kLargest, kLargest));
}

}  // namespace

const json* DocumentFields::Find(const char* name, bool (*isOfType)(const json&)) const {
  const auto field = object_.find(name);
  if (field == object_.end() || field->is_null()) return nullptr;
  Require(isOfType(*field), name);
  // Points into the document itself; nothing is copied.
  return &*field;
}

bool DocumentFields::Bool(const char* name) const {
  const json* field = Find(name, Is<&json::is_boolean>);
  return field && field->get<bool>();
}

std::int64_t DocumentFields::Whole(const char* name) const {
  // Unsigned numbers pass this test as well, but 3.0 is a floating-point value in JSON and throws.
  const json* field = Find(name, Is<&json::is_number_integer>);
  return field ? field->get<std::int64_t>() : 0;
}

float DocumentFields::Decimal(const char* name) const {
  const json* field = Find(name, Is<&json::is_number>);
  return field ? ToFloat(*field) : 0;
}

std::optional<std::string> DocumentFields::Text(const char* name) const {
  const json* field = Find(name, Is<&json::is_string>);
  return field ? std::optional(field->get<std::string>()) : std::nullopt;
}

std::string DocumentFields::Bytes(const char* name) const {
  std::string bytes;
  if (const json* field = Find(name, Is<&json::is_array>)) {
    for (const json& byte : *field) {
      // Checked before the narrowing, which would turn 256 into 0: 255 passes, 256 and a parsed -1
      // throw.
      Require(byte.is_number_unsigned() && byte <= std::numeric_limits<std::uint8_t>::max(), name);
      bytes += static_cast<char>(byte.get<std::uint8_t>());
    }
  }
  return bytes;
}

DateTime DocumentFields::Timestamp(const char* name) const {
  std::optional<std::string> text = Text(name);
  if (!text) return DateTime::UnixEpoch();
  // Drops one closing Z only; any other zone mark stays in the text for ParseIso to judge.
  if (text->ends_with('Z')) text->pop_back();
  const std::optional<DateTime> time = DateTime::ParseIso(*text);
  Require(time.has_value(), name);
  return *time;
}

std::optional<std::vector<std::string>> DocumentFields::Texts(const char* name) const {
  const json* field = Find(name, Is<&json::is_array>);
  if (!field) return std::nullopt;
  Require(std::all_of(field->begin(), field->end(), Is<&json::is_string>), name);
  // Each element is a string by now, so ValuesAsText copies them and dumps none.
  return ValuesAsText(name);
}

std::vector<std::string> DocumentFields::ValuesAsText(const char* name) const {
  std::vector<std::string> texts;
  if (const json* field = Find(name, Is<&json::is_array>)) {
    // A string is taken as it is, because dump would put quotes around it; the number 7 becomes
    // "7".
    for (const json& value : *field) texts.push_back(value.is_string() ? value.get<std::string>() : value.dump());
  }
  return texts;
}

std::map<std::string, float> DocumentFields::Decimals(const char* name) const {
  std::map<std::string, float> decimals;
  if (const json* field = Find(name, Is<&json::is_object>)) {
    for (auto entry = field->begin(); entry != field->end(); ++entry) {
      Require(entry->is_number(), name);
      decimals[entry.key()] = ToFloat(*entry);
    }
  }
  return decimals;
}

DocumentFields DocumentFields::Record(const char* name) const {
  // Static, because the returned reader keeps a reference to it, and a local object would be gone
  // by then. Reading from it gives empty values, so nested reads need no test for a missing
  // record.
  static const json kEmpty = json::object();
  const json* field = Find(name, Is<&json::is_object>);
  return DocumentFields(field ? *field : kEmpty);
}

}  // namespace scrapline
