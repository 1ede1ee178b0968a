#pragma once

#include <string>

#include "base/log.h"
#include "engine/scene/component.h"

namespace scrapline {

// Receives what the attribution service finds out. The ad service looks for it on the root's child of this name, and
// without that child does not listen to the attribution service at all.
class AppsflyerCallback final : public Component {
 public:
  static constexpr const char* kObjectName = "AppsflyerCallback";

  void OnConversionData(const std::string& origin) const { LogInfo("This installation's origin: {}", origin); }
};

}  // namespace scrapline
