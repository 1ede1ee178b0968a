/*
 * Splits a version at its dots and turns a part that is no number into -1, so that one test for
 * negative parts refuses "1.x" too.
 */
#include "online/cloud/version_number.h"

#include <algorithm>
#include <stdexcept>

#include "base/text.h"

namespace scrapline {

VersionNumber::VersionNumber(std::string_view text) {
  for (const std::string_view part : Split(text, '.')) parts_.push_back(ParseNumber<int>(part).value_or(-1));
  // The count is tested first, as the minimum needs at least one part.
  if (parts_.size() < 2 || parts_.size() > 4 || std::ranges::min(parts_) < 0) {
    throw std::invalid_argument("\"" + std::string(text) + "\" is not a version");
  }
}

}  // namespace scrapline
