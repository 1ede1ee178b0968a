#pragma once

#include <map>
#include <string>

#include "engine/tasks/task.h"

namespace scrapline {

// The remote configuration, laid over the defaults of the DefineData table.
class VhRemoteProp {
 public:
  // Writes the backend's values into the enabled rows, for the rest of this run of the app. When the fetch fails, the
  // rows keep their own. Throws when two rows share a key.
  static Task<> FetchRemote();

  // Whether the fetched value differed from the table's; false for a key that got none.
  static bool IsTargetB(const std::string& key) { return AbTestCheckMap.contains(key) && AbTestCheckMap.at(key); }

  static inline std::map<std::string, bool> AbTestCheckMap;
};

}  // namespace scrapline
