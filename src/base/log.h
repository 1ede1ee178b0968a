// The log. Any thread may write to it. Without a listener, warnings and errors go to standard error.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace scrapline {

enum class LogLevel { Info, Warning, Error };

void WriteLog(LogLevel level, std::string_view line);
// Straight to standard error, for a listener that passes lines on.
void PrintLogLine(LogLevel level, std::string_view line);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

// Takes over the log while it lives. Listeners nest; the newest gets the lines, one at a time.
class LogListener {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  explicit LogListener(Sink sink);
  ~LogListener();
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;

 private:
  Sink sink_;
};

}  // namespace scrapline
