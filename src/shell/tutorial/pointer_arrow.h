#pragma once

#include "engine/scene/game_object.h"

namespace scrapline {

// The side of its target from which an arrow points at it.
enum class PointerSide { Above, Below, Left, Right };

// Put on a target whose neighbourhood above it is taken by something the player must still read.
class PointedFrom : public Component {
 public:
  PointerSide side = PointerSide::Above;
  // Smaller where the room beside the target is short.
  float arrowScale = 1;
};

// The builder of "Arrow_Pointer": a bobbing arrow whose tip rests at its origin and points down its own y axis.
void BuildPointerArrow(GameObject& root);

// Stands such an arrow beside the target's rectangle, on the side and at the size its PointedFrom gives (above and
// whole without one), its
// tip kPointerGap canvas units off the middle of that edge. So it hides nothing of the target: neither its caption
// nor its red dot. The arrow keeps its parent; when that is the target, it follows the target about.
inline constexpr float kPointerGap = 12;
void StandBeside(GameObject& arrow, const GameObject& target);

}  // namespace scrapline
