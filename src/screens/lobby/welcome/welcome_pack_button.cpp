/*
 * Shows the lobby button while the pack is on offer, checking once a second, and lights its dot
 * when a gift can be taken.
 */
#include "screens/lobby/welcome/welcome_pack_button.h"

#include "core/const.h"
#include "core/game_root.h"
#include "engine/tasks/waits.h"
#include "screens/lobby/welcome/welcome_pack.h"
#include "shell/popups/popup_manager.h"

namespace scrapline {

using namespace welcome_pack;

void WelcomePackButton::Start() {
  Every(this, 1s, [this] {
    if (Object().ActiveSelf()) CheckButtons();
  });
  CheckButtons();
}

void WelcomePackButton::CheckButtons() const {
  const bool isOpen = GameRoot::UDS().GetStagePoint() >= Const::WELCOME_PACK_STAGE_POINT;
  // After the third gift the button stays until the next reset.
  const bool isUsedUp = !IsWaiting() && ClaimedDays() >= kDays;
  redDot->SetActive(IsAllowedByProgress() && !IsWaiting());
  // A hidden button is skipped by the timer in Start.
  if (!isOpen || isUsedUp) Object().SetActive(false);
}

void WelcomePackButton::OnClick() { PopupManager::Instance()->Add("PopupWelcomPack", E_PopupType::Default); }

}  // namespace scrapline
