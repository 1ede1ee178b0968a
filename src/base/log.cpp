/*
 * Passes each line to the newest living listener or, without one, prints it unless it is mere
 * information; one mutex guards both the list and the call.
 */
#include "base/log.h"

#include <array>
#include <cstdio>
#include <mutex>
#include <vector>

namespace scrapline {
namespace {

std::mutex logMutex;
std::vector<const LogListener::Sink*> sinks;

}  // namespace

// The lock is held while the sink runs, so a sink must not write to the log itself. PrintLogLine
// takes no lock and can be used there.
void WriteLog(LogLevel level, std::string_view line) {
  const std::scoped_lock lock(logMutex);
  if (!sinks.empty()) {
    (*sinks.back())(level, line);
  } else if (level != LogLevel::Info) {
    PrintLogLine(level, line);
  }
}

void PrintLogLine(LogLevel level, std::string_view line) {
  // In the order of LogLevel, whose value is the index.
  constexpr std::array kLevelNames{"info", "warning", "error"};
  fmt::print(stderr, "{}: {}\n", kLevelNames[static_cast<std::size_t>(level)], line);
}

LogListener::LogListener(Sink sink) : sink_(std::move(sink)) {
  const std::scoped_lock lock(logMutex);
  sinks.push_back(&sink_);
}

LogListener::~LogListener() {
  const std::scoped_lock lock(logMutex);
  // Found by address, so listeners may end in any order.
  std::erase(sinks, &sink_);
}

}  // namespace scrapline
