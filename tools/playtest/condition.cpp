/*
 * Parses a condition from command words and tests it on JSON. The constructor takes path, relation
 * and value off the front of the words and keeps the value twice, as JSON and as plain text,
 * because the state decides which one is compared. HoldsIn follows the path and hands what it
 * finds to Equals, Contains or Compares.
 */
#include "playtest/condition.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/command_line.h"
#include "base/text.h"

namespace scrapline {
namespace {

using nlohmann::json;

// HoldsIn and Compares go by the first and last characters of these: a leading '!' negates, a
// trailing '=' lets equality pass.
constexpr std::array<std::string_view, 8> kRelations{"=", "!=", "~", "!~", "<", "<=", ">", ">="};

// A big number is coefficient times 1000 to the power of magnitude: 1.5 and 2 give 1,500,000.
// Anything else that is no number gives nullopt.
std::optional<double> NumberIn(const json& value) {
  if (value.is_number()) return value.get<double>();
  if (!value.contains("coefficient")) return std::nullopt;
  return value.at("coefficient").get<double>() * std::pow(1000, value.at("magnitude").get<int>());
}

// Forgives what single precision and a big number's coefficient round off.
bool NearlyEqual(double a, double b) {
  // `b` is the wanted value. For 1.35 the tolerance is 0.00000135, which lets 1.3500000238 pass;
  // 123456 gets about 0.00000001, so 123457 differs. For 0 only 0 will do.
  const bool whole = b == std::floor(b);
  return std::abs(a - b) <= std::abs(b) * (whole ? 1e-13 : 1e-6);
}

std::string TakeFirst(Words& words) {
  if (words.empty()) throw UsageError("expected PATH [RELATION] VALUE");
  std::string first = std::move(words.front());
  words.erase(words.begin());
  return first;
}

}  // namespace

StatePath::StatePath(std::string_view dotted) {
  for (const std::string_view step : Split(dotted, '.')) steps_.emplace_back(step);
}

json StatePath::ValueIn(const json& section) const {
  const json* value = &section;
  // The caller has already looked up the first step, so the walk starts at the second.
  for (auto step = steps_.begin() + 1; step != steps_.end(); ++step) {
    const int index = ParseNumber<int>(*step).value_or(-1);
    if (value->contains(*step)) {
      value = &value->at(*step);
    } else if (value->is_array() && index >= 0 && index < std::ssize(*value)) {
      value = &value->at(index);
    } else {
      // A step that leads nowhere gives null rather than an exception, so "= null" holds for a
      // path that is not there.
      return value->is_array() && *step == "length" ? json(value->size()) : json();
    }
  }
  return *value;
}

Condition::Condition(Words& words) : path_(TakeFirst(words)) {
  // A relation needs a word after it; a lone "=" is taken as the value.
  if (words.size() > 1 && std::ranges::count(kRelations, words.front()) > 0) relation_ = TakeFirst(words);

  const std::string value = TakeFirst(words);
  // With exceptions off, text that is not JSON gives a discarded value, and text_ alone is then
  // compared.
  wanted_ = json::parse(value, nullptr, false);
  text_ = wanted_.is_string() ? wanted_.get<std::string>() : Unquote(value);
  // Refused here, so that Compares can read wanted_ as a number without checking.
  if ((relation_[0] == '<' || relation_[0] == '>') && !wanted_.is_number())
    throw UsageError(value + " is not a number");
}

bool Condition::HoldsIn(const json& section) const {
  const json value = path_.ValueIn(section);
  const auto itOrAnElement = [&](bool (Condition::*test)(const json&) const) {
    const auto passes = [&](const json& element) { return (this->*test)(element); };
    return passes(value) || (value.is_array() && std::any_of(value.begin(), value.end(), passes));
  };
  // Negation applies to the whole outcome: "popups != X" holds only if no popup in the list is X.
  const bool negated = relation_.starts_with('!');
  if (relation_ == "=" || relation_ == "!=") return itOrAnElement(&Condition::Equals) != negated;
  if (relation_.ends_with('~')) return itOrAnElement(&Condition::Contains) != negated;
  return Compares(value);
}

bool Condition::Equals(const json& value) const {
  if (value.is_string()) return value.get_ref<const std::string&>() == text_;
  const auto number = NumberIn(value);
  if (number && wanted_.is_number()) return NearlyEqual(*number, wanted_.get<double>());
  return !wanted_.is_discarded() && value == wanted_;
}

bool Condition::Contains(const json& value) const {
  return value.is_string() && value.get_ref<const std::string&>().find(text_) != std::string::npos;
}

bool Condition::Compares(const json& value) const {
  const auto number = NumberIn(value);
  if (!number) return false;
  const double limit = wanted_.get<double>();
  // Near equality is settled first: with a limit of 1.35, a value of 1.35000002 passes "<=" and
  // ">=" but neither "<" nor ">".
  if (NearlyEqual(*number, limit)) return relation_.ends_with('=');
  return relation_.starts_with('<') == (*number < limit);
}

}  // namespace scrapline
