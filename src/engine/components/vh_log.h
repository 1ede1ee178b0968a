// Log lines that exist only in builds that define VARNHOLT_LOG. Write `VH_LOG(LogWarning(message))`: in other builds
// the call is still compiled, so that it cannot rot, but neither it nor its argument is evaluated.
#pragma once

#include <string_view>

#include "base/log.h"

namespace scrapline {

struct VhLog {
  static void Log(std::string_view message) { WriteLog(LogLevel::Info, message); }
  static void LogWarning(std::string_view message) { WriteLog(LogLevel::Warning, message); }
  static void LogError(std::string_view message) { WriteLog(LogLevel::Error, message); }
};

}  // namespace scrapline

#ifdef VARNHOLT_LOG
#define VH_LOG(call) ::scrapline::VhLog::call
#else
#define VH_LOG(call) (false ? ::scrapline::VhLog::call : void())
#endif
