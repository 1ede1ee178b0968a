#include "platform/device/system_info.h"

namespace scrapline {

std::string_view BuiltVersion() { return SCRAPLINE_VERSION; }

}  // namespace scrapline
