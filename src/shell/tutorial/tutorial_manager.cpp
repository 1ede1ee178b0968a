/*
 * Runs one tutorial step: waits the given frames, stops time if asked, then loads the highlight
 * and hands it the target. Time resumes either from the highlight's callback or from the error
 * path.
 */
#include "shell/tutorial/tutorial_manager.h"

#include "base/log.h"
#include "core/const.h"
#include "core/game_root.h"
#include "engine/scene/templates.h"
#include "engine/tasks/waits.h"
#include "shell/sound/sound_manager.h"
#include "shell/tutorial/tutorial_helper.h"

namespace scrapline {
namespace {

constexpr float kFocusVolume = 0.75F;

}  // namespace

Task<> TutorialManager::ShowTutorial(Handle<GameObject> target, bool withPause, int delayFrame, Action onComplete) {
  Const::SendLog("m_tutorial", {VhParameter("idx", GameRoot::UDS().GetUD().TutorialIdx)}, true);
  co_await DelayFrames(delayFrame);
  if (withPause) Time::SetScale(0);
  SoundManager::Instance()->PlaySfx("sfx_focus", kFocusVolume);

  const auto endPause = [withPause] {
    // The speed is read when the pause ends, so a change made meanwhile counts.
    if (withPause) Time::SetScale(GameRoot::UDS().GetGameSpeed());
  };
  Handle<GameObject> highlight;
  try {
    highlight = co_await Templates::InstantiateAsync("TutorialHelper");
    highlight->RequireComponent<TutorialHelper>().Show(*target, [endPause, onComplete] {
      endPause();
      Invoke(onComplete);
    });
    highlight->SetActive(true);
  } catch (const std::exception& error) {
    // Without endPause here, a failed load would leave the game at time scale 0.
    LogError("{}", error.what());
    if (highlight) highlight->Destroy();
    endPause();
  }
}

}  // namespace scrapline
