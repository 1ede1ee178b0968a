#pragma once

#include <string_view>
#include <utility>

namespace scrapline {

// Writes the exception being handled to the error log.
void LogCurrentException(std::string_view where);

// Runs code on behalf of the frame: a failure is logged, and the frame goes on.
template <class Action>
void Guarded(std::string_view where, Action&& action) {
  try {
    std::forward<Action>(action)();
  } catch (...) {
    LogCurrentException(where);
  }
}

// Runs its action when the scope ends, however it ends: by return, by exception, or by its task being cancelled.
template <class Action>
class [[nodiscard]] Finally {
 public:
  explicit Finally(Action action) : action_(std::move(action)) {}
  ~Finally() { Guarded("clean-up", action_); }
  Finally(const Finally&) = delete;
  Finally& operator=(const Finally&) = delete;

 private:
  Action action_;
};

}  // namespace scrapline
