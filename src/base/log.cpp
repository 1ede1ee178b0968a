#include "base/log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace scrapline {
namespace {

std::mutex logMutex;
std::vector<const LogListener::Sink*> sinks;

}  // namespace

void WriteLog(LogLevel level, std::string_view line) {
  const std::scoped_lock lock(logMutex);
  if (!sinks.empty()) {
    (*sinks.back())(level, line);
  } else if (level != LogLevel::Info) {
    fmt::print(stderr, "{}: {}\n", level == LogLevel::Error ? "error" : "warning", line);
  }
}

LogListener::LogListener(Sink sink) : sink_(std::move(sink)) {
  const std::scoped_lock lock(logMutex);
  sinks.push_back(&sink_);
}

LogListener::~LogListener() {
  const std::scoped_lock lock(logMutex);
  std::erase(sinks, &sink_);
}

}  // namespace scrapline
