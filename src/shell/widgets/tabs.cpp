/*
 * Turns clicks on buttons into a single selection. A click on a Tab's button runs the callback
 * that the group gave the tab, which leads to TabGroup::OnClickTab; that redraws the tabs and then
 * tells the group's listener. Init hands out the indices and looks and has to come before the
 * first redraw, so OnClickTab calls it as well.
 */
#include "shell/widgets/tabs.h"

#include "engine/tasks/waits.h"

namespace scrapline {

void Tab::Awake() {
  GetButton().onClick.Connect(this, [this] {
    if (onClick_) onClick_(index_);
  });
}

void Tab::SetIndex(int idx, TabListener callback) {
  index_ = idx;
  onClick_ = std::move(callback);
}

void Tab::SetColor(Color on, Color off) {
  onColor_ = on;
  offColor_ = off;
}

void Tab::SetBgSprite(SpriteRef on, SpriteRef off) {
  useBgSprite_ = true;
  onBgSprite_ = std::move(on);
  offBgSprite_ = std::move(off);
}

void Tab::SetBgColor(Color on, Color off) {
  useBgSprite_ = false;
  onBgColor_ = on;
  offBgColor_ = off;
}

void Tab::SetEnable(bool on) const {
  if (tabIcon) tabIcon->color = on ? onColor_ : offColor_;
  if (tabText) tabText->color = on ? onColor_ : offColor_;
  if (useBgSprite_) {
    tabBg->sprite = on ? onBgSprite_ : offBgSprite_;
  } else {
    tabBg->color = on ? onBgColor_ : offBgColor_;
  }
}

void TabGroup::Init() {
  // Start and OnClickTab both come here, and only the first call gets through; a tab added to the
  // list later gets no index or looks.
  if (std::exchange(isInit_, true)) return;
  int index = 0;
  for (const Handle<Tab>& tab : tabs) {
    tab->SetIndex(index++, [group = Handle(this)](int clicked) { group->OnClickTab(clicked); });
    tab->SetColor(onColor, offColor);
    if (useSprite) {
      tab->SetBgSprite(onSprite, offSprite);
    } else {
      tab->SetBgColor(onBgColor, offBgColor);
    }
  }
}

void TabGroup::OnClickTab(int index) {
  Init();
  if (isWaitDealy_ || index == currentTabIndex_ || !GetTab(index).IsInteractable()) return;
  // Set before the listener runs, so a listener that asks for the current index gets the new one.
  currentTabIndex_ = index;
  for (const Handle<Tab>& tab : tabs) tab->SetEnable(tab->GetIndex() == index);
  if (onClickTab_) onClickTab_(index);
  if (clickDelay_ <= 0s) return;
  isWaitDealy_ = true;
  const auto endPause = [this] { isWaitDealy_ = false; };
  After(this, clickDelay_, endPause, Timing::Real);
}

}  // namespace scrapline
