#pragma once

#include <compare>
#include <string_view>
#include <vector>

namespace scrapline {

// Two to four whole numbers joined by dots. A missing part is lower than any other, so 1.2 comes before 1.2.0.
class VersionNumber {
 public:
  // Throws std::invalid_argument for any other text.
  explicit VersionNumber(std::string_view text);

  friend auto operator<=>(const VersionNumber&, const VersionNumber&) = default;

 private:
  std::vector<int> parts_;
};

}  // namespace scrapline
