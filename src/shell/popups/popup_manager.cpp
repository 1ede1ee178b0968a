// The popup canvas, the stack, the loading indicator and the page transition.
#include "shell/popups/popup_manager.h"

#include "engine/animation/animator.h"
#include "engine/drawing/camera.h"
#include "engine/scene/templates.h"
#include "engine/tasks/guard.h"
#include "engine/tasks/waits.h"
#include "engine/ui/canvas.h"
#include "shell/scenes/transition.h"

namespace scrapline {
namespace {

constexpr Seconds kSlowOpening = 250ms;

void MakeHiddenOverlay(GameObject& object, int sortingOrder) {
  object.GetOrAddComponent<Canvas>().OverrideSorting(SortingLayer::UI, sortingOrder);
  object.SetActive(false);
}

}  // namespace

// A second call returns at once, even while the first is still loading, so its end does not mean
// that the canvas exists. Openings wait for `isReady_` instead.
Task<> PopupManager::Init() {
  if (std::exchange(isInit_, true)) co_return;
  // Even after a failure, so that an opening fails in its turn instead of waiting for ever.
  const Finally ready([this] { isReady_ = true; });

  const auto camera = co_await Templates::InstantiateAsync("DefaultPopupCamera", Object());
  defaultCamera_ = camera->RequireComponent<Camera>();

  const auto canvas = co_await Templates::InstantiateAsync("DefaultPopupCanvas", Object());
  defaultCanvas_ = canvas->RequireComponent<Canvas>();
  defaultCanvas_->sortingLayer = SortingLayer::UI;
  // Stays off until ActiveCanvas() is first called.
  canvas->SetActive(false);

  loading_ = co_await Templates::InstantiateAsync("PopupLoading", canvas);
  MakeHiddenOverlay(*loading_, kLoadingOrder);
  EnsureTransition();
}

// Waits for Init, then builds the popup while CheckShowLoading keeps time beside it. The popup
// joins the stack only once it is built and has its sorting order, so a lookup by name does not
// find one that is still loading.
Task<Handle<RootPopup>> PopupManager::Open(std::string addrKey, E_PopupType type, bool checkLoading) {
  co_await WaitUntil([this] { return isReady_; });
  if (checkLoading) CheckShowLoading(addrKey).Observe();
  // Runs on failure too. Clearing the flag stops a CheckShowLoading that is still in its delay
  // from showing the indicator after the opening has ended.
  const Finally opened([&] {
    checkLoadingMap_[addrKey] = false;
    if (checkLoading) HideLoading();
  });

  const auto object = co_await Templates::InstantiateAsync(addrKey, ActiveCanvas());
  auto& popup = object->RequireComponent<RootPopup>();
  popup.RefreshUI();
  popup.ResetOrder();
  const PopupInfo info = popupList_.emplace_back(popup, type);
  // Covers a popup that closes by its own buttons. After Dismiss the entry is already gone, and
  // the erase finds nothing.
  popup.SetOnDestroyListener(WhileAlive(this, [this, info] { RemovePopupFromList(info); }));
  co_return popup;
}

Task<> PopupManager::Add(std::string addrKey, E_PopupType type, Action closeAction) {
  const auto popup = co_await Open(std::move(addrKey), type, true);
  popup->SetOnWillCloseListener(std::move(closeAction));
}

Task<> PopupManager::CheckShowLoading(std::string addrKey) {
  checkLoadingMap_[addrKey] = true;
  // An opening of 100 ms has cleared its flag by the end of this delay and shows no indicator; one
  // of 400 ms shows it from about 250 ms until it ends.
  co_await Delay(kSlowOpening);
  if (checkLoadingMap_[addrKey]) ShowLoading();
}

// The highest order among the open popups, counted from kOrderBase, and at least 1 so that an
// empty stack has a value too.
int PopupManager::GetPopupOrder() const {
  int order = 1;
  for (const PopupInfo& info : popupList_) order = std::max(order, info.Root().GetOrder() - kOrderBase);
  return order;
}

GameObject& PopupManager::GetFrontPopup() const {
  if (popupList_.empty()) throw std::out_of_range("no popup is open");
  return popupList_.back().GetPopup();
}

// Searches from the back, so of two popups with the same name it gives the one opened first.
GameObject* PopupManager::GetPopup(std::string_view popupName) const {
  const auto found = std::ranges::find(popupList_, popupName, &PopupInfo::GetPopupName);
  return found == popupList_.end() ? nullptr : &found->GetPopup();
}

void PopupManager::ClosePopup(std::string_view popupName) {
  // Walks a copy, because Dismiss erases from `popupList_` and would invalidate the loop. A popup
  // that a listener opens meanwhile is not in the copy and stays.
  for (const PopupInfo& info : std::vector(popupList_)) {
    if (info.GetPopupName() == popupName) Dismiss(info);
  }
}

void PopupManager::CloseAllPopup() {
  for (const PopupInfo& info : std::vector(popupList_)) Dismiss(info);
}

void PopupManager::CloseCurrentPopup(bool isForce) {
  if (popupList_.empty() || (!isForce && !popupList_.back().IsCancelAvailable())) return;
  // With a Default popup under a DoNotClose one, an unforced call has returned above; a forced one
  // skips the front popup and closes the one beneath.
  const auto topmost = std::ranges::find(popupList_.rbegin(), popupList_.rend(), true, &PopupInfo::IsCancelAvailable);
  if (topmost != popupList_.rend()) Dismiss(*topmost);
}

// By value: the popup's listeners may change the stack.
void PopupManager::Dismiss(PopupInfo info) {
  info.Hide();
  // Not left to the destroy listener, which runs only when the object goes, after any "Hide"
  // animation.
  RemovePopupFromList(info);
}

GameObject& PopupManager::ActiveCanvas() {
  GameObject& canvas = defaultCanvas_->Object();
  canvas.SetActive(true);
  return canvas;
}

void PopupManager::ShowLoading() {
  ActiveCanvas();
  loading_->SetActive(true);
  loading_->SetAsLastSibling();
}

void PopupManager::HideLoading() {
  if (loading_) loading_->SetActive(false);
}

bool PopupManager::IsShowLoading() const {
  return (loading_ && loading_->ActiveSelf()) ||
         std::ranges::count(popupList_, E_PopupType::Loading, &PopupInfo::GetPopupType) > 0;
}

// Needs the default canvas as parent, so Init calls it only after making that.
Transition& PopupManager::EnsureTransition() {
  if (!transition_) {
    GameObject& object = Templates::Instantiate("PageTransition", &defaultCanvas_->Object());
    MakeHiddenOverlay(object, kTransitionOrder);
    transition_ = object.RequireComponent<Transition>();
  }
  return *transition_;
}

// The listener replaces the previous one: an earlier `onShow` that has not run yet is dropped.
void PopupManager::ShowTransition(Action onShow) {
  Transition& transition = EnsureTransition();
  ActiveCanvas();
  transition.Object().SetActive(true);
  transition.GetAnimator().Play("Show");
  transition.Object().SetAsLastSibling();
  transition.SetOnFadeInListener(std::move(onShow));
}

// Does not switch the cover on, unlike ShowTransition. Transition::FadeOutDone switches it off
// once "Hide" has ended.
void PopupManager::HideTransition(Action onHide) {
  Transition& transition = EnsureTransition();
  ActiveCanvas();
  transition.GetAnimator().Play("Hide");
  transition.Object().SetAsLastSibling();
  transition.SetOnFadeOutListener(std::move(onHide));
}

// True from ShowTransition until FadeOutDone, thus during both animations as well.
bool PopupManager::IsShowTransition() const { return transition_ && transition_->Object().ActiveSelf(); }

}  // namespace scrapline
