/*
 * Passes addresses to the system through SDL, keeping a record of each one handed over, opened or
 * not.
 */
#include "platform/device/links.h"

#include <SDL.h>

#include <algorithm>
#include <array>

#include "base/log.h"

namespace scrapline {

void Links::Open(const std::string& url) {
  constexpr std::array kSchemes{"https://", "http://", "market://", "itms-apps://"};
  if (std::ranges::any_of(kSchemes, [&](const char* scheme) { return url.starts_with(scheme); })) {
    HandOver(url);
  } else {
    LogWarning("'{}' is not a web or store address, and is not opened", url);
  }
}

// Goes straight to `HandOver`, because `Open` would refuse the file scheme.
void Links::OpenAppSettings() { HandOver("file://" + dataFolder_); }

void Links::HandOver(const std::string& url) {
  opened_.push_back(url);
  if (reachSystem_ && SDL_OpenURL(url.c_str()) != 0) LogWarning("Cannot open {}: {}", url, SDL_GetError());
}

}  // namespace scrapline
