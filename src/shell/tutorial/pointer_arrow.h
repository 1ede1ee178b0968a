#pragma once

#include "engine/scene/game_object.h"

namespace scrapline {

// The side of its target from which an arrow's picture points at it.
enum class PointerSide { Above, Right, Below };

// Put on a target whose neighbourhood above it is taken by something the player must still read.
class PointedFrom : public Component {
 public:
  PointerSide side = PointerSide::Above;
  // Smaller where the room beside the target is short.
  float scale = 1;
};

// The builder of "Arrow_Pointer": a bobbing arrow pointing down, whose tip rests at its origin until AimPicture.
void BuildPointerArrow(GameObject& root);

// A pointer object stands a little above the middle of what it points at, which is then often still under it. Once it
// stands there, this moves its picture, not the object itself: onto the side of the target's rectangle that the
// target's PointedFrom asks (above without one), at that size, its tip kPointerGap canvas units off the middle of that
// edge. So the picture hides nothing of the target, neither its caption nor its red dot.
inline constexpr float kPointerGap = 10;
void AimPicture(GameObject& arrow, const GameObject& target);

}  // namespace scrapline
