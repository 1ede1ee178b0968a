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

 private:
  void Attach();
  void PointAtTarget() const;
  void OnClickTargetObj();

  Action tutorialFinishCallback_;
  Handle<GameObject> tutorialTarget_;
  bool targetHasRect_ = false;
};

}  // namespace scrapline
