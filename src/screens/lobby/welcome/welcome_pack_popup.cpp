/*
 * Shows the three days of gifts and pays the next one for a watched ad. A timer switches between
 * the ad button and the countdown; a finished ad leads to Claim, which pays, records and saves
 * before it shows anything. The ad and the reward popup may outlast this popup, so their callbacks
 * hold a handle and check it.
 */
#include "screens/lobby/welcome/welcome_pack_popup.h"

#include "base/format.h"
#include "core/component_extensions.h"
#include "core/const.h"
#include "core/game_root.h"
#include "core/time_system.h"
#include "engine/localisation/localisation.h"
#include "engine/tasks/waits.h"
#include "online/ads/ad_manager.h"
#include "screens/lobby/ability/card_draw.h"
#include "screens/lobby/welcome/welcome_pack.h"
#include "shell/popups/popup_manager.h"

namespace scrapline {

using namespace welcome_pack;

void Item_WelcomePackList::SetReward(int day, std::span<const int> bundle) const {
  // Days count from 1: with one gift claimed, row 2 is lit.
  const bool isNext = day == ClaimedDays() + 1;
  bgActive->SetActive(isNext);
  bg->SetActive(!isNext);
  // No material means full colour; the other days are grey.
  dayTextBg->material = isNext ? nullptr : grayScaleMat;
  dayText->SetText(Format(Translate("Popup/PopupWCP_Pack_Mark"), day));
  for (std::size_t i = 0; i < bundle.size(); ++i) {
    rewardList.at(i)->SetItem(bundle[i]);
    checkList.at(i)->SetActive(IsWaiting() && ClaimedDays() >= day);
  }
}

void WelcomePackPopup::Start() {
  RootPopup::Start();
  ShowDays();
  Every(this, 1s, [this] {
    if (Object().ActiveSelf()) CheckButtons();
  });
  CheckButtons();
}

void WelcomePackPopup::ShowDays() const {
  for (std::size_t i = 0; i < packList.size(); ++i) {
    packList[i]->SetReward(static_cast<int>(i) + 1, Const::WELCOME_PACK_REWARDS.at(i));
  }
}

void WelcomePackPopup::CheckButtons() const {
  if (IsAllowedByProgress()) return CheckResetDate();
  // Reached when progress is too low or no gift is left: neither button applies.
  adsBtn->SetActive(false);
  leftTimeBtn->SetActive(false);
}

void WelcomePackPopup::CheckResetDate() const {
  const bool waiting = IsWaiting();
  adsBtn->SetActive(!waiting);
  leftTimeBtn->SetActive(waiting);
  if (!waiting) return;
  // Whole minutes, rounded down: 125 minutes and 40 seconds are shown as 02 and 05.
  const auto minutes =
      std::chrono::duration_cast<std::chrono::minutes>(NextClaimTime() - TimeSystem::GetCurTime()).count();
  leftTimeText->SetText("(" +
                        ComponentExtensions::FillInTurn(Translate("Common/Common_H_M"), Format("{0:D2}", minutes / 60),
                                                        Format("{0:D2}", minutes % 60)) +
                        ")");
}

void WelcomePackPopup::OnClickAds() {
  if (IsWaiting()) return;
  // Claim is static and gets a handle, so a paid ad still gives its gifts when the popup has been
  // closed meanwhile.
  AdManager::Instance()->ShowRewardAd(E_AdReward::Welcome_Pack, E_ResetType::Daily, [self = Handle(this)](bool paid) {
    if (paid) Claim(self);
  });
}

// The card is drawn and saved with the rest and only shown later, so that quitting in between does not lose it.
void WelcomePackPopup::Claim(Handle<WelcomePackPopup> popup) {
  // The number claimed is also the index of the next bundle, so it must be read before it is
  // raised below.
  const auto& bundle = Const::WELCOME_PACK_REWARDS.at(static_cast<std::size_t>(ClaimedDays()));
  UserDataSystem& player = GameRoot::UDS();
  std::optional<DrawnCard> card;
  for (const int rewardIdx : bundle) {
    player.AddItem(rewardIdx);
    // Stops trying after the first card, so a bundle grants at most one.
    if (!card) card = GrantRandomCard(RewardData::RewardDataMap[rewardIdx].type);
  }
  // Set before the save, so that the gifts and the mark that they are taken go into the same
  // record.
  player.GetUD().WelcomePackRewardDate = TimeSystem::GetCurTime();
  ++player.GetUD().WelcomePackRewardIdx;
  // The ad's payout has had this frame's ordinary save. A failed one still shows the gifts, which are in the record.
  Guarded("saving the welcome pack", [&player] { player.SaveWithoutFail(); });

  // The bundle is copied into a vector for the popup.
  PopupManager::Instance()->ShowRewardPopup(std::vector(bundle.begin(), bundle.end()), [popup, card] {
    if (popup) popup->ShowDays();
    if (card) ShowDrawnCards({*card}, {});
    Guarded("saving after the welcome pack", [] { GameRoot::UDS().Save(true); });
  });
  // Brings up the right button at once instead of at the next tick.
  if (popup) popup->CheckButtons();
}

}  // namespace scrapline
