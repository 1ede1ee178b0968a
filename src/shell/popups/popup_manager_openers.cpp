// The standard popups, opened from plain values.
#include "base/format.h"
#include "core/const.h"
#include "core/game_root.h"
#include "core/time_system.h"
#include "data/tables.h"
#include "engine/localisation/localisation.h"
#include "platform/device/device.h"
#include "shell/popups/alert_popup.h"
#include "shell/popups/item_view_popup.h"
#include "shell/popups/popup_manager.h"
#include "shell/popups/reward_popup.h"

namespace scrapline {
namespace {

constexpr int kLastWelcomePackDay = 2;

// `nameTerm` is a pattern for a translation key, not a text. The type completes the key, and the
// translated name then goes into the translated message.
std::string LackText(std::string_view nameTerm, E_ItemType type) {
  return Format(Translate("AlertMsg/Msg_Lack_Item_Common"), Translate(Format(nameTerm, type)));
}

}  // namespace

Task<Handle<AlertPopup>> PopupManager::ShowAlertAsync(std::string content, Action okAction, bool isOneButton) {
  ClosePopup("PopupAlert");
  const auto alert =
      co_await Add<AlertPopup>("PopupAlert", isOneButton ? E_PopupType::DoNotClose : E_PopupType::Default);
  alert->SetTitle(Translate("Common/Common_Notice"));
  alert->SetContent(content);
  if (isOneButton) alert->SetOneButton();
  // An empty action is dropped by the listener list, and the button then simply closes the alert.
  alert->SetOnClickPositiveListener(std::move(okAction));
  alert->SetButtonText(Translate("Common/Common_Positive"), Translate("Common/Common_Negative"));
  co_return alert;
}

void PopupManager::ShowAlert(std::string content, Action okAction, bool isOneButton) {
  ShowAlertAsync(std::move(content), std::move(okAction), isOneButton).Observe();
}

Task<> PopupManager::ShowLackItem(E_ItemType type, BigNumber amount, std::optional<std::string> desc, bool isOneButton,
                                  Action okayAction) {
  const auto view = co_await Add<ItemViewPopup>("PopupItemView", E_PopupType::Default);
  // Has to come before SetOneButton, since it shows the negative button and locks the positive one
  // when the player has too little. With 3 of 10 and `isOneButton`, the later call hides the first
  // and unlocks the second, so the notice can be answered; with two buttons the lock stays.
  view->SetNeedItem(type, amount, Translate("Common/Common_Notice"), desc ? *desc : LackText("Desc/N_{0}", type));
  view->SetOnClickPositiveListener(std::move(okayAction));
  view->SetOneButton(isOneButton);
}

Task<> PopupManager::ShowNeedItem(E_ItemType type, BigNumber amount, std::string title, std::string desc,
                                  Action okayAction) {
  const auto view = co_await Add<ItemViewPopup>("PopupItemView", E_PopupType::Default);
  // No SetOneButton follows, so both buttons show and the positive one works only if the player
  // had enough when the popup was filled.
  view->SetNeedItem(type, amount, title, desc);
  view->SetOnClickPositiveListener(std::move(okayAction));
}

// The empty action makes this a plain notice whose button only closes it.
void PopupManager::ShowLackItemPopupSimple(E_ItemType type) { ShowAlert(LackText("Name/{0}", type), {}, true); }

void PopupManager::ShowRewardPopup(int rewardIdx, Action closeAction) {
  ShowRewardPopup(std::vector{rewardIdx}, std::move(closeAction));
}

// All or nothing: one unknown index among several returns before a popup opens, and `closeAction`
// does not run either. An empty list passes the check and opens a popup without items.
void PopupManager::ShowRewardPopup(const std::vector<int>& idxList, Action closeAction) {
  std::vector<RewardData> rows;
  for (const int index : idxList) {
    if (!RewardData::RewardDataMap.contains(index)) return;
    rows.push_back(RewardData::RewardDataMap[index]);
  }
  ShowRewardPopup(rows, std::move(closeAction));
}

void PopupManager::ShowRewardPopup(const RewardData& rewardData, Action closeAction) {
  ShowRewardPopup(std::vector{rewardData}, std::move(closeAction));
}

// Keeps only type and amount of each row, the form in which all the overloads meet in ShowRewards.
void PopupManager::ShowRewardPopup(const std::vector<RewardData>& rewardList, Action closeAction) {
  std::vector<Reward> rewards;
  rewards.reserve(rewardList.size());
  for (const RewardData& row : rewardList) rewards.push_back({row.type, row.amount});
  ShowRewards(std::move(rewards), std::move(closeAction)).Observe();
}

void PopupManager::ShowRewardPopup(E_ItemType type, BigNumber amount, Action closeAction) {
  ShowRewards({{type, amount}}, std::move(closeAction)).Observe();
}

// Takes the rewards by value, because the opening may outlast the caller's list.
Task<> PopupManager::ShowRewards(std::vector<Reward> rewards, Action closeAction) {
  const auto popup = co_await Add<RewardPopup>("PopupReward", E_PopupType::Default);
  // Set before the items are added, so the callback is in place even if adding one of them fails.
  popup->SetOnWillCloseListener(std::move(closeAction));
  for (const Reward& reward : rewards) popup->AddReward(reward.type, reward.amount);
}

void PopupManager::ShowSaveData(Action closeAction) {
  Add("PopupSaveData", E_PopupType::Default, std::move(closeAction)).Observe();
}

void PopupManager::ShowUpdate(Action closeAction) {
  // The type only keeps the back key from closing it; a close request from the popup's own buttons
  // still counts.
  Add("PopupUpdate", E_PopupType::DoNotClose, std::move(closeAction)).Observe();
}

// Passes a row of checks, cheapest to state first: server-independent local time and too few stage
// points both end it, then the progress of the pack, the time since the last claim, and whether it
// was already offered on this date.
void PopupManager::CheckWelcomePack() {
  if (TimeSystem::IsLocalTime() || GameRoot::UDS().GetStagePoint() < Const::WELCOME_PACK_STAGE_POINT) return;
  const UserData& record = GameRoot::UDS().GetUD();
  const DateTime now = TimeSystem::GetCurTime();
  // An index of 0, 1 or 2 goes on; from 3 on there is nothing left to offer.
  if (record.WelcomePackRewardIdx > kLastWelcomePackDay) return;
  const DateTime claimed = record.WelcomePackRewardDate;
  // After a claim the next offer waits for the reset that follows the claim date. A date that
  // IsFarAhead accepts skips this wait.
  if (!Const::IsFarAhead(claimed) && now < Const::GetNextResetTime(claimed)) return;

  Preferences& preferences = Device::Current().GetPreferences();
  // The date is part of the key, so a new day starts with an unset flag and nothing has to be
  // reset.
  const std::string shownToday = Format("is_shown_welcome_{0}_{1}_{2}", now.Year(), now.Month(), now.Day());
  if (preferences.GetInt(shownToday) == 1) return;
  Add("PopupWelcomPack", E_PopupType::Default);
  // Set without waiting for the opening, so another call on the same date stops at the check above
  // even while the popup is loading.
  preferences.SetInt(shownToday, 1);
}

}  // namespace scrapline
