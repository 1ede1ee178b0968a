/*
 * Decides when the HUD opens its door for an extra choice, and runs what follows. The bonus choice
 * goes from Shown, through a rewarded ad and a popup, to Processing, where the cards are clicked
 * one by one, and back to Hidden before the door closes. The ad break instead opens a popup whose
 * end leads to one more ordinary choice. Both refuse to start while isAdCooldown_ is set, and both
 * set it once they have started.
 */
#include "base/log.h"
#include "core/game_root.h"
#include "core/rules/balancing.h"
#include "engine/animation/animator.h"
#include "engine/localisation/localisation.h"
#include "engine/tasks/waits.h"
#include "engine/ui/button.h"
#include "gameplay/run/game_manager.h"
#include "online/ads/ad_manager.h"
#include "screens/hud/item_skill_card.h"
#include "screens/hud/ui_in_game.h"
#include "screens/popups/get_all_ads_reward_popup.h"
#include "screens/popups/payback_popup.h"
#include "shell/popups/popup_manager.h"

namespace scrapline {
namespace {

// The bonus choice brings presses. It comes early to a player who has none and a filling belt.
constexpr int kDoorsBeforeUrgentBonus = 2;
constexpr float kUrgentBeltFill = 0.5F;
constexpr int kNeedDiffCountForAds = 4;
constexpr int kPressesThatNeedNoBonus = 3;

constexpr Seconds kTakeAllInterval = 200ms;
constexpr Seconds kTakeAllPause = 500ms;

constexpr int kLevelsClearedBeforeBreaks = 2;
constexpr int kCardsTakenBeforeBreaks = 4;

}  // namespace

// --- The bonus choice: all three cards for one ad

bool UI_InGame::IsBonusChoiceDue() const {
  if (GameRoot::UDS().IsFirstGame() || isAdCooldown_ || HasRunEnded()) return false;
  const int doors = Run().GetRefreshSkillStack() - lastRefreshCount_;
  if (doors < kDoorsBeforeUrgentBonus) return false;

  const int presses = GameRoot::UDS().GetGearItemCount(E_GearType::PressMachine);
  const float fill = Run().GetWeight() / Balancing::GetMaxWeight();
  // With no presses left, 2 doors are enough once the belt is more than half full. Otherwise it
  // takes 4 doors and fewer than 3 presses.
  return (presses == 0 && fill > kUrgentBeltFill) ||
         (doors >= kNeedDiffCountForAds && presses < kPressesThatNeedNoBonus);
}

// Opens the door again, with the offer, when that is due.
bool UI_InGame::CheckAdButtonDisplayCondition() {
  if (!IsBonusChoiceDue()) return false;
  // OpenDoor does nothing while the door counts as open, so the flag has to be cleared first.
  isOpenDoor_ = false;
  lastRefreshCount_ = Run().GetRefreshSkillStack();
  RefreshSkillCard(true);
  OpenDoor(true);
  ShowRewardAdButton();
  ShowBonusEffects(true);
  isAdCooldown_ = true;
  return true;
}

void UI_InGame::ShowBonusEffects(bool show) const {
  bonusEffect->SetActive(show);
  bonusEffectBg->SetActive(show);
  for (const auto& plus : plusIcons) plus->SetActive(show);
}

void UI_InGame::ShowRewardAdButton() {
  adButtonState_ = AdButtonState::Shown;
  refreshBtn->Object().SetActive(false);  // the offer's buttons take its place
  getAllAdsBtn->SetInteractable(true);
  adContainerAnimator->Play("Show");
}

void UI_InGame::HandleAdButtonState() {
  // ConfirmExit calls this whether or not an offer is up, so any state but Shown is left alone and
  // plays no animation.
  if (adButtonState_ != AdButtonState::Shown) return;
  adButtonState_ = AdButtonState::Hidden;
  adContainerAnimator->Play("Hide");
}

void UI_InGame::OnClickGetAllAds() {
  if (adButtonState_ != AdButtonState::Shown) return;
  try {
    AdManager::Instance()->ShowRewardAd(E_AdReward::Get_All_Skill, E_ResetType::Never,
                                        [self = Handle(this)](bool rewarded) {
                                          // The HUD may be gone when the ad ends, so the handle is
                                          // tested before use. Without a reward the state stays
                                          // Shown, and the player can try again or decline.
                                          if (rewarded && self) self->ShowGetAllRewardPopup();
                                        });
  } catch (const std::exception& error) {
    LogError("UI_InGame: 모든 스킬 광고 획득 중 오류 발생 - {}", error.what());
  }
}

void UI_InGame::OnClickNoAllAds() {
  if (adButtonState_ != AdButtonState::Shown) return;
  HandleAdButtonState();
  CloseDoor(false);
}

void UI_InGame::OnClickBonusFrame() {
  if (adButtonState_ != AdButtonState::Shown) return;
  PopupManager::Instance()->ShowAlert(Translate("AlertMsg/Msg_Need_Watch_Ads"), {}, true);
}

Task<> UI_InGame::ShowGetAllRewardPopup() {
  Balancing::Cards won;
  for (const auto& card : skillCardList) {
    // A card that was never given data returns null and is left out.
    if (card->GetSkillSelectData()) won.push_back(card->GetSkillSelectData());
  }
  const auto popup =
      co_await PopupManager::Instance()->Add<GetAllAdsRewardPopup>(GetAllAdsRewardPopup::kKey, E_PopupType::DoNotClose);
  popup->SetData(won);
  popup->SetOnWillCloseListener(WhileAlive(this, [this] { GetAllReward(); }));
}

Task<> UI_InGame::GetAllReward() {
  // The offer's handlers accept only Shown and the ad break only Hidden, so Processing holds off
  // both while the cards are being taken.
  adButtonState_ = AdButtonState::Processing;
  for (const auto& card : skillCardList) {
    card->OnClick();
    // Three cards take 600 ms, and the pause after them brings the wait to 1.1 s before the door
    // closes.
    co_await DelayReal(kTakeAllInterval);
  }
  adButtonState_ = AdButtonState::Hidden;
  // HandleAdButtonState would ignore the offer here, since it is no longer Shown, so the animation
  // is played directly.
  adContainerAnimator->Play("Hide");

  co_await DelayReal(kTakeAllPause);
  HideSelectEffects();
  selectDatas_.clear();
  CloseDoor(false);
}

// --- The ad break, which one more choice makes up for

// Whether it opened the break.
Task<bool> UI_InGame::CheckInterstitialAdCondition() {
  if (GameRoot::UDS().GetStagePoint() < kLevelsClearedBeforeBreaks || adButtonState_ != AdButtonState::Hidden ||
      !AdManager::Instance()->IsAvailableInterAds() || isAdCooldown_ || isAskingToExit_ || HasRunEnded()) {
    co_return false;
  }
  // Only checks that get this far advance the count, and a break needs it even. If it stands at 3
  // once enough cards are taken, this check makes it 4 and the next one can open the break.
  if (Run().GetSkillSelectCount() < kCardsTakenBeforeBreaks || intersAdsCheckCount_ % 2 != 0) {
    ++intersAdsCheckCount_;
    co_return false;
  }

  try {
    const auto popup = co_await PopupManager::Instance()->Add(PaybackPopup::kKey, E_PopupType::DoNotClose);
    popup->SetOnWillDestroyListener(WhileAlive(this, [this] { OpenDoorAfterBreak(); }));
  } catch (const std::exception& error) {
    LogError("{}", error.what());
    // A popup that fails to open leaves the count even and the cooldown unset, so the next check
    // to get this far tries again.
    co_return false;
  }
  isAdCooldown_ = true;
  ++intersAdsCheckCount_;
  co_return true;
}

// A second level may have opened its own choice under the break; the one that the ad earned then follows it.
Task<> UI_InGame::OpenDoorAfterBreak() {
  co_await WaitWhile([this] { return isOpenDoor_; });
  // Tested after the wait because the run can end during it, and OpenDoor would then do nothing.
  if (HasRunEnded()) {
    Time::SetScale(1);  // the break stopped it, and the result is waiting
    co_return;
  }
  isFromInterstitialAd_ = true;
  OpenDoor(false);
}

}  // namespace scrapline
