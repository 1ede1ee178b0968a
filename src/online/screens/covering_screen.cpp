#include "online/screens/covering_screen.h"

#include <algorithm>

#include "engine/scene/input.h"
#include "engine/tasks/time.h"

namespace scrapline {

void CoveringScreen::Awake() {
  Time::AddHold();
  Input::AddCapture();
}

// At the end of the frame, so that the key press which closed this does not reach the game as well.
void CoveringScreen::OnDestroy() {
  Input::RemoveCapture();
  Time::RemoveHold();
}

void CoveringScreen::Update() {
  if (std::ranges::count(Input::Events(), InputEvent::Kind::BackDown, &InputEvent::kind) > 0) OnBackKey();
}

bool CoveringScreen::Dismiss() {
  if (Object().IsDoomed()) return false;
  Object().Destroy();
  return true;
}

}  // namespace scrapline
