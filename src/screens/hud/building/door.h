#pragma once

namespace scrapline {

class Animator;
class UI_InGame;

// The level-up choice comes in two layers, so that the can may stand between them. The dimmer is active only around
// a choice.
Animator& AddDoorDimmer(UI_InGame& hud);
void AddDoor(UI_InGame& hud);

}  // namespace scrapline
