#pragma once

#include <functional>

#include "engine/tasks/handle.h"

namespace scrapline {

// A callback handed to the shell; it may be empty. Popups and managers outlive scenes, so one that touches a scene
// object captures a Handle, or is wrapped in WhileAlive.
using Action = std::function<void()>;

// The action, which does nothing once its owner is gone. It may therefore capture the owner as `this`.
inline Action WhileAlive(Tether owner, Action action) {
  return [owner, action = std::move(action)] {
    if (!owner.Broken()) action();
  };
}

// Runs a callback that may be empty, and may replace itself while it runs.
inline void Invoke(const Action& action) {
  if (action) Action{action}();
}

}  // namespace scrapline
