// Motion for builders. Each gives the object an animator that plays, on real time, whenever the object is active.
#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/image.h"

namespace scrapline {

// Swells by that fraction and back, without end.
void AddPulse(GameObject& object, float strength = 0.06F, Seconds period = 1s);
// Rises from where it is now and sinks back, without end.
void AddBob(GameObject& object, float height = 12, Seconds period = 1s);
// Turns clockwise.
void AddSpin(GameObject& object, Seconds period);
// Grows from nothing with a small overshoot, once, after the delay.
void AddPopIn(GameObject& object, Seconds delay = 0s);

// Slowly turning beams of light, for behind a prize.
Image& AddRays(GameObject& parent, Vec2 center, float size, Color color);

}  // namespace scrapline
