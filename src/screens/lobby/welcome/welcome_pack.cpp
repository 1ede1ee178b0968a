/*
 * Answers from the player's record how many gifts are claimed and whether the next may be taken;
 * it changes nothing.
 */
#include "screens/lobby/welcome/welcome_pack.h"

#include "core/const.h"
#include "core/game_root.h"
#include "core/rules/conditions.h"
#include "core/time_system.h"

namespace scrapline::welcome_pack {

int ClaimedDays() { return GameRoot::UDS().GetUD().WelcomePackRewardIdx; }
DateTime NextClaimTime() { return Const::GetNextResetTime(GameRoot::UDS().GetUD().WelcomePackRewardDate); }
bool IsWaiting() {
  // A claim date far in the future does not count, or it would block the gift until then.
  return !Const::IsFarAhead(GameRoot::UDS().GetUD().WelcomePackRewardDate) &&
         TimeSystem::GetCurTime() < NextClaimTime();
}

bool IsAllowedByProgress() {
  if (ClaimedDays() == 0) return GameRoot::UDS().GetGameRecord(E_GameMode::Stage).Stage != 0;
  // False again once all three are claimed.
  return ClaimedDays() > 0 && ClaimedDays() < kDays && Conditions::Menu_IsAbilityCardOpen();
}

}  // namespace scrapline::welcome_pack
