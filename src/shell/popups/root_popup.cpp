/*
 * Takes a popup from its first animation to its destruction. Awake plays "Show", Start connects
 * the tagged buttons, and an answer button runs its listeners before it asks to close.
 * OnClickClose runs the will-close listeners and then either plays "Hide", whose end leads to
 * Close, or calls Close directly. Two flags, `closing_` and `destroying_`, keep each of these
 * stages from running twice.
 */
#include "shell/popups/root_popup.h"

#include "base/log.h"
#include "core/component_extensions.h"
#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "shell/popups/popup_manager.h"
#include "shell/sound/sound_manager.h"

namespace scrapline {

void RootPopup::Listeners::Add(Action action) {
  if (action) actions_.push_back(std::move(action));
}

void RootPopup::Listeners::Run() const {
  // Runs over a copy, since a listener may add another one; the newcomer waits for the next run.
  for (const Action& action : std::vector(actions_)) action();
}

void RootPopup::Awake() {
  animator_ = Object().GetComponent<Animator>();
  if (animator_) animator_->Play("Show");
}

void RootPopup::Start() {
  Wire(kCloseButtonTag, [this] { OnClickClose(); });
  Wire(kPositiveButtonTag, [this] { Answer(onPositiveAction_); });
  Wire(kNegativeButtonTag, [this] { Answer(onNegativeAction_); });
}

void RootPopup::OnDestroy() { onDestroyAction_.Run(); }

void RootPopup::Wire(const char* tag, Action action) {
  if (GameObject* tagged = ComponentExtensions::FindChildByTag(Object(), tag)) {
    tagged->GetOrAddComponent<Button>().onClick.Connect(this, std::move(action));
  }
}

void RootPopup::Answer(Listeners& listeners) {
  try {
    listeners.Run();
    // Keeps a second press during the closing animation from running them again. After a failure
    // they remain.
    listeners = {};
  } catch (const std::exception& error) {
    LogInfo("{}", error.what());
  }
  OnClickClose();
}

void RootPopup::OnClickClose() {
  if (closing_ || doNotClose) return;
  // Set before the listeners run, so that one which asks to close again returns at once.
  closing_ = true;
  try {
    onWillCloseAction_.Run();
  } catch (const std::exception& error) {
    LogInfo("{}", error.what());
  }
  if (animator_ && animator_->HasState("Hide")) {
    animator_->Play("Hide");
  } else {
    Close();
  }
}

Task<> RootPopup::Close() {
  if (std::exchange(destroying_, true)) co_return;
  try {
    co_await CheckBeforeDestroy();
    onWillDestroyAction_.Run();
  } catch (const std::exception& error) {
    // It goes all the same: an invisible popup left on the stack would lock the lobby.
    LogInfo("{}", error.what());
  }
  Object().SetActive(false);
  Object().Destroy();
}

void RootPopup::PlaySfx(const std::string& sfxName) { SoundManager::Instance()->PlaySfxOneTime(sfxName); }

void RootPopup::ResetOrder() {
  // With no popup open GetPopupOrder gives 1, hence 1 + 1000 + 1 = 1002; the next popup gets 1003.
  order_ = PopupManager::Instance()->GetPopupOrder() + PopupManager::kOrderBase + 1;
  AddOrder(0);
}

void RootPopup::AddOrder(int orderAmount) {
  // `order_` itself stays, so amounts do not add up: AddOrder(5) twice on 1002 gives 1007 both
  // times.
  Object().GetOrAddComponent<Canvas>().OverrideSorting(SortingLayer::UI, order_ + orderAmount);
}

void RootPopup::RefreshUI() {
  for (const ContentFitter* fitter : Object().GetComponentsInChildren<ContentFitter>(true)) {
    RebuildLayout(fitter->Object());
  }
}

}  // namespace scrapline
