// The game's way to the outside services. They belong to the World, and are made on first use.
#pragma once

#include <memory>

#include "engine/tasks/workers.h"
#include "platform/services/services.h"

namespace scrapline {

class ServiceScreens;

Services& GetServices();

// Gives the built-in services somewhere to draw.
void SetServiceScreens(std::unique_ptr<ServiceScreens> screens);

// Wraps a handler for a service, which may call it on any thread. The handler runs on the main thread, at the start of
// a later frame and in the order of the calls, unless its owner has gone.
template <class Handler>
auto OnMainThread(Tether owner, Handler handler) {
  return [owner, handler](const auto&... args) {
    PostToMainThread([owner, handler, args...] {
      if (!owner.Broken()) handler(args...);
    });
  };
}

// Makes a call of a service awaitable: `co_await Ask<bool>([&](auto reply) { config.Activate(reply); })`.
template <class T, class Call>
Task<T> Ask(const Call& call) {
  const Completion<T> answered;
  call(Reply<T>(OnMainThread({}, [answered](const T& answer) { answered.Set(answer); })));
  return answered.Get();
}

// The backend's dependency check.
Task<DependencyStatus> CheckBackendDependencies();
// The same as a yes or no; a no is written to the error log.
Task<bool> ResolveBackendDependencies();

}  // namespace scrapline
