// What a pointer would meet, and what the player can read, as the UI stands now.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/game_object.h"

namespace scrapline {

class Button;
class PointerHandler;

struct UiHit {
  explicit operator bool() const { return object != nullptr; }

  // The nearest object, at or above the one that was hit, with an enabled handler that takes those; or null.
  GameObject* PressReceiver() const;
  GameObject* DragReceiver() const;

  GameObject* object = nullptr;
  bool ignored = false;  // its canvas has its raycaster switched off, so there is no receiver
};

// The frontmost object that stops a touch at that point of the world.
UiHit RaycastUi(Vec2 world);
// The same at a screen point.
UiHit RaycastUiAtScreen(Vec2 screenPoint);

// The middle of an object's rectangle, or else its position, in world units.
Vec2 MiddleOf(const GameObject& object);
// Whether a tap at its middle would be on screen and land on it, and no button there would refuse it.
bool TapWouldReach(const GameObject& object);
// The buttons of which that holds, back to front.
std::vector<Button*> ReachableButtons();

// The texts that are on screen, back to front and without markup, whether or not something covers them.
std::vector<std::string> VisibleTexts();
// Those of them that spill out of their rectangles, even at the smallest size that their styles allow.
std::vector<std::string> OverflowingTexts();

}  // namespace scrapline
