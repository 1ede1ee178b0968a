#pragma once

#include <functional>
#include <map>
#include <mutex>

namespace scrapline {

// Takes the answer to one call of an outside service: once, after the call has returned, on any thread.
template <class T>
using Reply = std::function<void(const T&)>;

// An event of an outside service. Any thread may use it; handlers run on the thread that raises it, oldest first.
// A handler that is removed while the event is being raised may still run that once.
template <class... Args>
class ServiceEvent {
 public:
  using Handler = std::function<void(const Args&...)>;

  // Answers the ticket that `Remove` takes.
  int Add(Handler handler) {
    const std::scoped_lock lock(mutex_);
    handlers_.emplace(++lastTicket_, std::move(handler));
    return lastTicket_;
  }

  void Remove(int ticket) {
    const std::scoped_lock lock(mutex_);
    handlers_.erase(ticket);
  }

  void Raise(const Args&... args) const {
    for (const auto& [ticket, handler] : Snapshot()) handler(args...);
  }

 private:
  std::map<int, Handler> Snapshot() const {
    const std::scoped_lock lock(mutex_);
    return handlers_;
  }

  mutable std::mutex mutex_;
  std::map<int, Handler> handlers_;
  int lastTicket_ = 0;
};

}  // namespace scrapline
