#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/log.h"

namespace scrapline {

// Collects the log while it lives.
struct LogCapture {
  // The errors so far, which are then forgotten: for a test that expects some.
  std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

  std::vector<std::string> infos;
  std::vector<std::string> warnings;
  std::vector<std::string> errors;
  LogListener listener{[this](LogLevel level, std::string_view line) {
    (level == LogLevel::Error ? errors : level == LogLevel::Warning ? warnings : infos).emplace_back(line);
  }};
};

}  // namespace scrapline
