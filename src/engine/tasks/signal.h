#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tasks/guard.h"
#include "engine/tasks/handle.h"

namespace scrapline {

// Lets a listener leave early. Dropping it changes nothing: a listener stays until its owner is destroyed.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::weak_ptr<bool> connected) : connected_(std::move(connected)) {}

  void Disconnect() const {
    if (const auto connected = connected_.lock()) *connected = false;
  }

 private:
  std::weak_ptr<bool> connected_;
};

// An event with any number of listeners, called in the order in which they connected. A failing listener is logged
// and the others still run. Listeners may connect, disconnect or destroy the signal while it is being emitted.
template <class... Args>
class Signal {
 public:
  Subscription Connect(Tether owner, std::function<void(Args...)> action) {
    Listeners& listeners = Writable();
    std::erase_if(listeners, [](const auto& listener) { return !listener->Listens(); });
    const auto& listener = listeners.emplace_back(std::make_shared<Listener>(Listener{owner, std::move(action)}));
    return Subscription(std::shared_ptr<bool>(listener, &listener->connected));
  }

  // Calls the listeners of the list as it stands now: one that connects meanwhile hears the next emission.
  void Emit(Args... args) const {
    const std::shared_ptr<const Listeners> listeners = listeners_;
    if (!listeners) return;
    for (const auto& listener : *listeners) {
      if (listener->Listens()) Guarded("a listener", [&] { listener->action(args...); });
    }
  }

  void DisconnectAll() {
    const std::shared_ptr<Listeners> listeners = std::exchange(listeners_, {});
    if (!listeners) return;
    for (const auto& listener : *listeners) listener->connected = false;
  }

  bool HasListeners() const {
    if (!listeners_) return false;
    for (const auto& listener : *listeners_) {
      if (listener->Listens()) return true;
    }
    return false;
  }

 private:
  struct Listener {
    bool Listens() const { return connected && !owner.Broken(); }

    Tether owner;
    std::function<void(Args...)> action;
    bool connected = true;
  };
  using Listeners = std::vector<std::shared_ptr<Listener>>;

  // The list is shared with the emissions under way, which must go on over the one they started with; so it is
  // copied before a change while any is.
  Listeners& Writable() {
    if (!listeners_) {
      listeners_ = std::make_shared<Listeners>();
    } else if (listeners_.use_count() > 1) {
      listeners_ = std::make_shared<Listeners>(*listeners_);
    }
    return *listeners_;
  }

  std::shared_ptr<Listeners> listeners_;
};

}  // namespace scrapline
