#pragma once

#include "engine/animation/animator.h"
#include "shell/action.h"

namespace scrapline {

// The cover between two scenes. Its animator's "Show" ends with FadeInDone, its "Hide" with FadeOutDone.
class Transition : public Component {
 public:
  void SetOnFadeInListener(Action action) { fadeInDone_ = std::move(action); }
  void SetOnFadeOutListener(Action action) { fadeOutDone_ = std::move(action); }
  Animator& GetAnimator() const { return Object().RequireComponent<Animator>(); }

  void FadeInDone() const { Invoke(fadeInDone_); }
  void FadeOutDone() const;

 private:
  Action fadeInDone_;
  Action fadeOutDone_;
};

}  // namespace scrapline
