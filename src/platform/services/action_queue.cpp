/*
 * Keeps actions sorted by due time on a clock that only `Advance` moves, and runs them on the
 * thread that calls it.
 */
#include "platform/services/action_queue.h"

#include <vector>

#include "base/log.h"

namespace scrapline {

void ActionQueue::Post(std::function<void()> action, Seconds delay) {
  const std::scoped_lock lock(mutex_);
  // The delay counts from the last advance: at 10 seconds, a delay of 2 is due at 12.
  actions_.emplace(now_ + delay, std::move(action));
}

void ActionQueue::Advance(Seconds elapsed) {
  std::vector<std::function<void()>> due;
  {
    const std::scoped_lock lock(mutex_);
    now_ += elapsed;
    while (!actions_.empty() && actions_.begin()->first <= now_) {
      due.push_back(std::move(actions_.extract(actions_.begin()).mapped()));
    }
  }
  for (const auto& action : due) {
    try {
      action();
    } catch (const std::exception& failure) {
      LogError("A queued action failed: {}", failure.what());
    }
  }
}

}  // namespace scrapline
