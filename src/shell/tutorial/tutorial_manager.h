#pragma once

#include "engine/scene/singleton.h"
#include "engine/tasks/task.h"
#include "shell/action.h"

namespace scrapline {

// Teaches by pointing: darkens everything but one object until the player taps it.
class TutorialManager : public Singleton<TutorialManager> {
 public:
  // The tap does the target's usual work first, and then runs `onComplete`. `withPause` stops time until then.
  Task<> ShowTutorial(Handle<GameObject> target, bool withPause, int delayFrame, Action onComplete);
};

}  // namespace scrapline
