/*
 * Hands out the version and release date that the build defines as macros.
 */
#include "platform/device/system_info.h"

namespace scrapline {

std::string_view BuiltVersion() { return SCRAPLINE_VERSION; }

DateTime ReleaseDate() {
  static const DateTime date = DateTime::ParseIso(SCRAPLINE_RELEASE_DATE).value();
  return date;
}

}  // namespace scrapline
