#pragma once

#include <map>
#include <string>

namespace scrapline {

// The remote configuration, laid over the defaults of the DefineData table.
class VhRemoteProp {
 public:
  // Whether the fetched value differed from the table's; false for a key that got none.
  static bool IsTargetB(const std::string& key) { return AbTestCheckMap.contains(key) && AbTestCheckMap.at(key); }

  static inline std::map<std::string, bool> AbTestCheckMap;
};

}  // namespace scrapline
