/*
 * Sets the handle, colour and icons of a switch to its state, and slides them to the other state
 * after a press. Awake works out the two handle positions that Start then uses. While `switching`
 * holds, Update calls Toggle with the state being left; its last step, SmoothMove, lets
 * StopSwitching end the slide, flip `isOn` and tell the listener.
 */
#include "engine/ui/toggle_controller.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace scrapline {
namespace {

struct SlideProgress : FrameSystem {
  float t = 0;
};

float& Progress() { return World::System<SlideProgress>().t; }

void SetAllActive(const std::vector<Handle<GameObject>>& icons, bool active) {
  for (const Handle<GameObject>& icon : icons) icon->SetActive(active);
}

}  // namespace

void ToggleController::Awake() {
  const float handleSize = RectTransform::Of(*handle).Size().x;
  // How far the handle's middle may go from that of the switch: a width of 200, a handle of 60 and
  // an offset of 10 give 100 - 30 - 10 = 60.
  const float reach = toggle->Size().x / 2 - handleSize / 2 - handleOffset;
  onPosX = direction == dir::rightOn ? reach : -reach;
  offPosX = -onPosX;
  toggleBtn->onClick.Connect(this, [this] { Switching(); });
}

void ToggleController::Start() {
  toggleBgImage->color = BackgroundFor(isOn);
  handle->SetLocalPosition({HandleXFor(isOn), 0});
  SetAllActive(onIcon, isOn);
  SetAllActive(offIcon, !isOn);
}

void ToggleController::Update() {
  if (switching) Toggle(isOn);
}

void ToggleController::DoYourStaff() const {
  // Through a copy, since the listener may replace itself.
  if (const auto listener = clickAction) listener(isOn);
}

void ToggleController::Toggle(bool toggleStatus) {
  // Both sets must be active to cross-fade. Icons of the state being left that have no CanvasGroup
  // are hidden again below, in the same frame.
  SetAllActive(onIcon, true);
  SetAllActive(offIcon, true);

  const float wasOn = toggleStatus ? 1 : 0;
  toggleBgImage->color = SmoothColor(BackgroundFor(toggleStatus), BackgroundFor(!toggleStatus));
  for (const Handle<GameObject>& icon : onIcon) Transparency(*icon, wasOn, 1 - wasOn);
  for (const Handle<GameObject>& icon : offIcon) Transparency(*icon, 1 - wasOn, wasOn);
  SmoothMove(*handle, HandleXFor(toggleStatus), HandleXFor(!toggleStatus));
}

// Only the answer is clamped. The stored sum runs past 1, which is what StopSwitching waits for.
float ToggleController::Advance() const { return Clamp01(Progress() += speed * Time::Delta()); }

Color ToggleController::SmoothColor(Color startCol, Color endCol) const { return Lerp(startCol, endCol, Advance()); }

void ToggleController::Transparency(GameObject& alphaObj, float startAlpha, float endAlpha) const {
  if (auto* group = alphaObj.GetComponent<CanvasGroup>()) {
    group->alpha = Lerp(startAlpha, endAlpha, Advance());
  } else if (endAlpha == 0 || startAlpha == 0) {
    alphaObj.SetActive(endAlpha != 0);
  }
}

Vec2 ToggleController::SmoothMove(GameObject& toggleHandle, float startPosX, float endPosX) {
  const Vec2 position{Lerp(startPosX, endPosX, Advance()), 0};
  toggleHandle.SetLocalPosition(position);
  StopSwitching();
  return position;
}

void ToggleController::StopSwitching() {
  if (Progress() <= 1) return;
  switching = false;
  Progress() = 0;
  isOn = !isOn;
  DoYourStaff();
}

}  // namespace scrapline
