/*
 * Dresses the overlay as the finished robot of a chapter, keeps it standing until the popups are
 * gone and then starts its departure.
 */
#include "screens/lobby/stage/robot_send_off.h"

#include "base/format.h"
#include "engine/localisation/localisation.h"
#include "engine/tasks/waits.h"
#include "screens/lobby/stage/robot_pictures.h"
#include "shell/popups/popup_manager.h"
#include "shell/sound/sound_manager.h"

namespace scrapline {
namespace {

constexpr Seconds kRewardsOpening = 1500ms;
constexpr Seconds kStanding = 1500ms;

}  // namespace

Task<> RobotSendOff::Play(int chapter) {
  backdrop->sprite = robot_pictures::Backdrop(chapter);
  headline->SetText(Format(Translate("Lobby/Robot_Complete"), robot_pictures::Name(chapter)));
  for (int stage = 0; const Handle<StageObjectParts>& part : parts) {
    part->SetObjectSprite(robot_pictures::Part(chapter, stage++));
    part->SetState(E_StageSate::Clear);
  }
  Object().SetActive(true);
  animator->Play("Stand");

  // Gives the reward popups time to open. Without it the list could still be empty and the wait
  // below would end at once.
  co_await Delay(kRewardsOpening);
  co_await WaitUntil([] { return PopupManager::Instance()->IsEmpty(); });
  co_await Delay(kStanding);
  // The player may have changed tabs during the waits, and the sound would then belong to nothing
  // on the screen.
  if (Object().ActiveInHierarchy()) SoundManager::Instance()->PlaySfx("sfx_robot_swoosh_2");
  animator->Play("TakeOff");
}

}  // namespace scrapline
