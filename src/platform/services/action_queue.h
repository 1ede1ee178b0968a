#pragma once

#include <functional>
#include <map>
#include <mutex>

#include "base/seconds.h"

namespace scrapline {

// Work put off until the queue's keeper next advances it. Any thread may post.
class ActionQueue {
 public:
  // Actions that are due together run in the order in which they were posted.
  void Post(std::function<void()> action, Seconds delay = {});
  // Runs what has come due, outside the lock; what that posts waits for the next call. A failure is logged.
  void Advance(Seconds elapsed = {});

 private:
  std::mutex mutex_;
  std::multimap<Seconds, std::function<void()>> actions_;
  Seconds now_{};
};

}  // namespace scrapline
