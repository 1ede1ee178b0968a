// Opens, stacks and closes every popup, and owns the loading indicator and the page transition. All of them live
// under one canvas that survives scene loads.
//
//   auto popup = co_await PopupManager::Instance()->Add<OptionPopup>("PopupOption", E_PopupType::Default);
//   popup->SetOnWillCloseListener(WhileAlive(this, [this] { Refresh(); }));
//
// To drop the failure of an opening that nobody awaits, call `Observe()` on its task.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/big_number.h"
#include "engine/scene/singleton.h"
#include "shell/popups/popup_info.h"

namespace scrapline {

class AlertPopup;
class Camera;
class Canvas;
class Transition;
struct RewardData;

class PopupManager : public Singleton<PopupManager> {
 public:
  // Sorting orders on the UI layer. Popups count from kOrderBase + 2.
  static constexpr int kOrderBase = 1000;
  static constexpr int kLoadingOrder = 9999;
  static constexpr int kTransitionOrder = 10000;

  Task<> Init();

  // --- The stack

  // The popup's component of type T, empty when it has none. With `checkLoading` a slow opening shows the indicator.
  template <class T>
  Task<Handle<T>> Add(std::string addrKey, E_PopupType type, bool checkLoading = true) {
    const Handle<RootPopup> popup = co_await Open(std::move(addrKey), type, checkLoading);
    co_return popup->Object().GetComponent<T>();
  }
  Task<Handle<RootPopup>> Add(std::string addrKey, E_PopupType type) { return Open(std::move(addrKey), type, true); }
  // `closeAction` becomes its will-close listener.
  Task<> Add(std::string addrKey, E_PopupType type, Action closeAction);

  // No popup, not even one that is still closing, and no loading indicator.
  bool IsEmpty() const { return popupList_.empty() && !IsShowLoading(); }
  // From the back to the front.
  const std::vector<PopupInfo>& Popups() const { return popupList_; }
  int GetPopupOrder() const;
  // Throws when there is none.
  GameObject& GetFrontPopup() const;
  GameObject* GetPopup(std::string_view popupName) const;
  bool IsShowDialog(std::string_view popupName) const { return GetPopup(popupName) != nullptr; }

  // These three take the entry off the stack at once, while the popup may still be animating.
  void ClosePopup(std::string_view popupName);
  void CloseAllPopup();
  // The topmost popup that the back key may close; unless forced, only when that is the front one.
  void CloseCurrentPopup(bool isForce);
  void RemovePopupFromList(const PopupInfo& info) { std::erase(popupList_, info); }

  Handle<Canvas> GetPopupCanvas() const { return defaultCanvas_; }
  Handle<Camera> GetPopupCamera() const { return defaultCamera_; }

  // --- The loading indicator. There is one, and no count: any HideLoading hides it.

  void ShowLoading();
  void HideLoading();
  bool IsShowLoading() const;

  // --- The page transition

  // Covers the screen, then runs `onShow`.
  void ShowTransition(Action onShow);
  // Uncovers it, then runs `onHide`; but never when no cover is showing.
  void HideTransition(Action onHide);
  bool IsShowTransition() const;

  // --- The standard popups. Texts are passed translated.

  // Replaces any open alert. A one-button alert is a notice, which the back key does not close.
  Task<Handle<AlertPopup>> ShowAlertAsync(std::string content, Action okAction, bool isOneButton);
  void ShowAlert(std::string content, Action okAction, bool isOneButton);

  // Without `desc` it says that the item is lacking.
  Task<> ShowLackItem(E_ItemType type, BigNumber amount, std::optional<std::string> desc, bool isOneButton,
                      Action okayAction);
  Task<> ShowNeedItem(E_ItemType type, BigNumber amount, std::string title, std::string desc, Action okayAction);
  void ShowLackItemPopupSimple(E_ItemType type);

  // These only show a reward; granting it is the caller's business. An unknown index opens nothing.
  void ShowRewardPopup(int rewardIdx, Action closeAction);
  void ShowRewardPopup(const std::vector<int>& idxList, Action closeAction);
  void ShowRewardPopup(const RewardData& rewardData, Action closeAction);
  void ShowRewardPopup(const std::vector<RewardData>& rewardList, Action closeAction);
  void ShowRewardPopup(E_ItemType type, BigNumber amount, Action closeAction);

  void ShowSaveData(Action closeAction);
  void ShowUpdate(Action closeAction);
  // Offers the welcome pack when a day of it is due, at most once a day.
  void CheckWelcomePack();

  // Hooks for the ad service. The game has no use for them.
  void ShowAdBreak(const Action& /*showAction*/) {}
  void ShowAdBreakReward() {}
  void ProcessNextToast() {}
  void PauseToast(bool pause) { isToastPaused_ = pause; }

 private:
  struct Reward {
    E_ItemType type;
    BigNumber amount;
  };

  Task<Handle<RootPopup>> Open(std::string addrKey, E_PopupType type, bool checkLoading);
  Task<> CheckShowLoading(std::string addrKey);
  Task<> ShowRewards(std::vector<Reward> rewards, Action closeAction);
  void Dismiss(PopupInfo info);
  GameObject& ActiveCanvas();
  Transition& EnsureTransition();

  Handle<Camera> defaultCamera_;
  Handle<Canvas> defaultCanvas_;
  Handle<GameObject> loading_;
  Handle<Transition> transition_;
  std::vector<PopupInfo> popupList_;
  std::map<std::string, bool> checkLoadingMap_;  // whether an opening of that key is under way
  bool isInit_ = false;
  bool isReady_ = false;
  bool isToastPaused_ = false;
};

}  // namespace scrapline
