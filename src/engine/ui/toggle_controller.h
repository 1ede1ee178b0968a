#pragma once

#include <functional>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace scrapline {

// A sliding on/off switch. A press starts the slide, on game time; at its end the state flips and the listener is told.
//
// The slide has one progress, shared by all switches, and each of its steps advances it: the colour, each icon that has
// a CanvasGroup, and the move. So such icons make it quicker, and of two switches that slide together one starts over.
class ToggleController : public Component {
 public:
  enum class dir { leftOn, rightOn };

  // Changes nothing that shows: call it before the switch starts.
  void Init(bool status) { isOn = status; }
  // Replaces the listener.
  void setToggleListener(std::function<void(bool)> listener) { clickAction = std::move(listener); }
  // Tells the listener the present state.
  void DoYourStaff() const;

  void Switching() { switching = true; }
  // One frame of the slide away from that state.
  void Toggle(bool toggleStatus);

  Color SmoothColor(Color startCol, Color endCol) const;
  // An object without a CanvasGroup is hidden or shown at once.
  void Transparency(GameObject& alphaObj, float startAlpha, float endAlpha) const;
  // Puts the handle there and answers its local position.
  Vec2 SmoothMove(GameObject& toggleHandle, float startPosX, float endPosX);
  // Ends the slide if it is complete.
  void StopSwitching();

  bool isOn = false;
  Color onColorBg;
  Color offColorBg;
  Handle<Image> toggleBgImage;
  Handle<RectTransform> toggle;  // its width sets the travel
  Handle<Button> toggleBtn;
  Handle<GameObject> handle;
  float handleOffset = 0;  // from the ends
  std::vector<Handle<GameObject>> onIcon;
  std::vector<Handle<GameObject>> offIcon;
  float speed = 3;  // progress a second, for each step
  dir direction = dir::rightOn;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;

  float Advance() const;
  Color BackgroundFor(bool on) const { return on ? onColorBg : offColorBg; }
  float HandleXFor(bool on) const { return on ? onPosX : offPosX; }

  float onPosX = 0;
  float offPosX = 0;
  bool switching = false;
  std::function<void(bool)> clickAction;
};

}  // namespace scrapline
