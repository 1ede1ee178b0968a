#pragma once

#include "base/vec2.h"

namespace scrapline {

// One thing the player did. The mouse and the primary touch are the same pointer.
struct InputEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, BackDown, BackUp };

  Kind kind = Kind::PointerMove;
  Vec2 position;    // pixels of the window's drawable area, from its lower left corner
  float wheel = 0;  // notches; positive is away from the player
};

}  // namespace scrapline
