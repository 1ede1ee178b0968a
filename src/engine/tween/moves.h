// Tweens of an object's place. Each belongs to the object, so `KillTweens(object)` stops it.
#pragma once

#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"

namespace scrapline {

Tween Move(GameObject& object, Vec2 to, Pace pace);
Tween MoveX(GameObject& object, float to, Pace pace);
Tween MoveY(GameObject& object, float to, Pace pace);

Tween LocalMove(GameObject& object, Vec2 to, Pace pace);
Tween LocalMoveX(GameObject& object, float to, Pace pace);
Tween LocalMoveY(GameObject& object, float to, Pace pace);

Tween AnchoredMove(GameObject& object, Vec2 to, Pace pace);
Tween AnchoredMoveX(GameObject& object, float to, Pace pace);
Tween AnchoredMoveY(GameObject& object, float to, Pace pace);

Tween Scale(GameObject& object, Vec2 to, Pace pace);
Tween Scale(GameObject& object, float to, Pace pace);
Tween ScaleX(GameObject& object, float to, Pace pace);
Tween ScaleY(GameObject& object, float to, Pace pace);

// These two turn the shortest way.
Tween Rotate(GameObject& object, float toDegrees, Pace pace);
Tween LocalRotate(GameObject& object, float toDegrees, Pace pace);
// Turns by any angle, whole turns included.
Tween RotateBy(GameObject& object, float degrees, Pace pace);

// Swells by that fraction and wobbles back to the scale that it had.
Tween PunchScale(GameObject& object, float strength, Seconds length);

}  // namespace scrapline
