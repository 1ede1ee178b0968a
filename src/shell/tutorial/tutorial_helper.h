#pragma once

#include "engine/scene/game_object.h"
#include "shell/action.h"

namespace scrapline {

// The highlight itself, beside a HighlightOverlay. It lays itself over its target's popup, or else over "MainCanvas".
class TutorialHelper : public Component {
 public:
  // The target cannot be tapped until the darkness has closed in on it.
  void Show(GameObject& target, Action cb);

  Handle<GameObject> pointerObj;
  // Shown around a target that is no button by its look, such as a line of text: it breathes like one.
  Handle<GameObject> tapCue;

 private:
  void Attach();
  void PointAtTarget() const;
  void LightUpTarget() const;
  void OnClickTargetObj();

  Action tutorialFinishCallback_;
  Handle<GameObject> tutorialTarget_;
  bool targetLooksPlain_ = false;
};

}  // namespace scrapline
