/*
 * Plays the win sound for a win only, shows one of the two verdicts and closes the popup after 1.5
 * seconds; the timer starts in SetResult, not when the popup opens.
 */
#include "screens/popups/in_game_result_popup.h"

#include "engine/scene/game_object.h"
#include "engine/tasks/waits.h"
#include "shell/sound/sound_manager.h"

namespace scrapline {
namespace {

constexpr Seconds kShowTime = 1500ms;

}  // namespace

void InGameResultPopup::SetResult(bool isSuccess) {
  if (isSuccess) SoundManager::Instance()->PlaySfx("sfx_stage_clear");
  success->SetActive(isSuccess);
  failed->SetActive(!isSuccess);
  After(this, kShowTime, [this] { OnClickClose(); });
}

}  // namespace scrapline
