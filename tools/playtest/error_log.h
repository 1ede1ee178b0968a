#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "base/log.h"

namespace scrapline {

// Takes over the log: keeps its errors, and passes them on to standard error; when verbose, the rest too.
class ErrorLog {
 public:
  explicit ErrorLog(bool verbose = false);

  std::vector<std::string> Lines() const;

  // Excuses every error, past or to come, that contains `text`.
  void Allow(std::string text) { allowed_.push_back(std::move(text)); }
  // Throws when there is an error that is not excused.
  void RequireNoneUnexpected() const;

 private:
  void Take(LogLevel level, std::string_view line);

  bool verbose_;
  std::vector<std::string> allowed_;
  mutable std::mutex mutex_;  // any thread may log
  std::vector<std::string> lines_;
  LogListener listener_;
};

}  // namespace scrapline
