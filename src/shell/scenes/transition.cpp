#include "shell/scenes/transition.h"

#include "engine/tasks/guard.h"

namespace scrapline {

// The cover stops every touch, so it goes even when the action fails.
void Transition::FadeOutDone() const {
  const Finally uncover([this] { Object().SetActive(false); });
  Invoke(fadeOutDone_);
}

}  // namespace scrapline
