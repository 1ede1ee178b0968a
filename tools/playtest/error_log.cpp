/*
 * Collects the errors that the game logs, and throws on request for the first one that no allowed
 * text excuses. Lines may arrive from any thread, so Take and Lines share a mutex.
 */
#include "playtest/error_log.h"

#include <algorithm>
#include <stdexcept>

namespace scrapline {

// listener_ is the last member: it starts listening once all that Take uses exists, and goes first
// on destruction.
ErrorLog::ErrorLog(bool verbose)
    : verbose_(verbose), listener_([this](LogLevel level, auto line) { Take(level, line); }) {}

std::vector<std::string> ErrorLog::Lines() const {
  const std::scoped_lock lock(mutex_);
  return lines_;
}

void ErrorLog::RequireNoneUnexpected() const {
  // Searches a copy, so logging is not held up meanwhile.
  for (const std::string& line : Lines()) {
    if (std::ranges::none_of(allowed_, [&](const std::string& text) { return line.find(text) != std::string::npos; })) {
      throw std::runtime_error("the game logged an error: " + line);
    }
  }
}

void ErrorLog::Take(LogLevel level, std::string_view line) {
  const std::scoped_lock lock(mutex_);
  if (level == LogLevel::Error || verbose_) PrintLogLine(level, line);
  if (level == LogLevel::Error) lines_.emplace_back(line);
}

}  // namespace scrapline
