#pragma once

#include <string>
#include <string_view>

#include "base/date_time.h"

namespace scrapline {

// The release that this program was built as, such as "1.0.0".
std::string_view BuiltVersion();
// The day of that release, at 00:00. It is fixed in the build, whichever day the program was compiled on.
DateTime ReleaseDate();

// Whose store and sign-in the game uses. A desktop plays the one that the setting `platform` names.
enum class RuntimePlatform { Android, IPhone };

struct SystemInfo {
  RuntimePlatform platform = RuntimePlatform::Android;
  std::string appVersion;
  std::string appId;
  std::string language;       // the system's, or the setting `language`: lower case, such as "ko", "en-us" or "zh-tw"
  int memoryMegabytes = 0;    // the real amount, unless the setting `memory_megabytes` names one
  bool isDebugBuild = false;  // the setting `debug`
};

}  // namespace scrapline
