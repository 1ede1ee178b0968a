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
    std::erase_if(listeners_, [](const auto& listener) { return !listener->Listens(); });
    const auto& listener = listeners_.emplace_back(std::make_shared<Listener>(Listener{owner, std::move(action)}));
    return Subscription(std::shared_ptr<bool>(listener, &listener->connected));
  }

  void Emit(Args... args) const {
    for (const auto& listener : std::vector(listeners_)) {
      if (listener->Listens()) Guarded("a listener", [&] { listener->action(args...); });
    }
  }

  void DisconnectAll() {
    for (const auto& listener : std::exchange(listeners_, {})) listener->connected = false;
  }

  bool HasListeners() const {
    for (const auto& listener : listeners_) {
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

  std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace scrapline
