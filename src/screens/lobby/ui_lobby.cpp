/*
 * Runs the lobby: it switches between the three fragments, animates the navigation and takes up
 * the charging step of the tutorial. Awake connects the navigation's listener, which Start needs,
 * as it opens the stage tab by a click of its own. Each click ends in OnClickTabMenu, which shows
 * one fragment and restyles the tabs. CheckTutorial either points at the charge button or moves
 * the tutorial on, and PointAt blocks touches until the pointing is done.
 */
#include "screens/lobby/ui_lobby.h"

#include <algorithm>

#include "core/game_root.h"
#include "engine/drawing/camera.h"
#include "engine/tasks/waits.h"
#include "engine/tween/moves.h"
#include "engine/ui/ui_tweens.h"
#include "screens/lobby/stage/fragment_stage.h"
#include "screens/lobby/welcome/welcome_pack.h"
#include "shell/popups/popup_manager.h"
#include "shell/sound/sound_manager.h"
#include "shell/tutorial/tutorial_manager.h"

namespace scrapline {
namespace {

constexpr Seconds kTabPause = 350ms;
constexpr Seconds kTabGlide = 150ms;
constexpr Seconds kCaptionFadeOut = 125ms;
constexpr float kSelectedWidthShare = 2;
constexpr float kSelectedIconRise = 40;
constexpr float kSelectedIconScale = 1.2F;

// A popup that is already closing does not count, so the pointer need not wait for it to vanish.
bool IsAnyPopupStaying() {
  const std::vector<PopupInfo>& popups = PopupManager::Instance()->Popups();
  return std::any_of(popups.begin(), popups.end(), [](const PopupInfo& info) { return !info.Root().IsClosing(); });
}

// The first offer comes after a charge instead.
void ReofferWelcomePack() {
  using namespace welcome_pack;
  // Reached with 1 to kDays - 1 days claimed: the offer has been taken up but is not used up.
  if (ClaimedDays() > 0 && ClaimedDays() < kDays && !IsWaiting()) PopupManager::Instance()->CheckWelcomePack();
}

void FadeCaption(Text& caption, bool shown) {
  // A caption chosen again may still be fading out, and the end of that fade would hide it just
  // after it was shown.
  KillTweens(caption);
  if (shown) {
    caption.Object().SetActive(true);
    caption.color.a = 0;
    Fade(caption, 1, kTabGlide);
  } else {
    Fade(caption, 0, kCaptionFadeOut).OnComplete([&caption] { caption.Object().SetActive(false); });
  }
}

}  // namespace

void UI_Lobby::Awake() {
  navTab->SetOnClickTabListener([self = Handle(this)](int index) { self->OnClickTabMenu(index); });
  navTab->SetClickDelay(kTabPause);
}

void UI_Lobby::Start() {
  SoundManager::Instance()->PlayBgm("bgm_lobby");
  if (PopupManager::Instance()->IsShowTransition()) {
    // The tutorial starts only when the transition is gone, since it would otherwise point at a
    // covered button. WhileAlive ties the callback to this lobby, which it uses through a bare
    // pointer.
    PopupManager::Instance()->HideTransition(WhileAlive(this, [this] {
      Time::SetScale(1);
      CheckTutorial();
    }));
  } else {
    CheckTutorial();
  }
  navTab->OnClickTab(static_cast<int>(E_LobbyMenu::Stage));
  ReofferWelcomePack();
  Every(this, 1s, [this] { ShowEnergy(); });
}

void UI_Lobby::LateUpdate() {
  Camera* camera = Camera::Main();
  if (!camera) return;
  // The first active fragment decides, and the search ends there even if it has no backdrop.
  for (const Handle<GameObject>& fragment : {fragmentStage, fragmentAbility, fragmentUpgrade}) {
    if (!fragment->ActiveSelf()) continue;
    if (const GameObject* backdrop = fragment->FindDescendant("Backdrop")) {
      camera->sideBars = backdrop->RequireComponent<Image>().sprite;
    }
    return;
  }
}

// The daily refill is worked out when the count is read, and tells no listener.
void UI_Lobby::ShowEnergy() const {
  // The tabs that show Coin_B have no energy view, so the lookup can come back empty.
  if (const GameObject* view = topHud->GetInfoView(E_ItemType::Energy)) {
    view->RequireComponent<TopHud_Info>().SetItem(E_ItemType::Energy);
  }
}

void UI_Lobby::CheckTutorial() {
  UserData& record = GameRoot::UDS().GetUD();
  if (record.TutorialIdx != lobby_tutorial::kCharge) return;
  if (record.HaveStageBlockCount > 0) {
    PointAt(fragmentStage->RequireComponent<Fragment_Stage>().chargeButton->Object(),
            lobby_tutorial::kPointerDelayFrames);
  } else {
    // Without blocks the charge button is hidden and there is nothing to point at, so the step is
    // passed over.
    record.TutorialIdx = lobby_tutorial::kPullLever;
  }
}

Task<> UI_Lobby::PointAt(Handle<GameObject> target, int delayFrames, Action onComplete) {
  SetPreventTouch(true);
  co_await WaitWhile(IsAnyPopupStaying);
  co_await TutorialManager::Instance()->ShowTutorial(target, false, delayFrames, std::move(onComplete));
  SetPreventTouch(false);
}

void UI_Lobby::OnClickTabMenu(int menuIndex) {
  Guarded("a change of the lobby's tab", [&] {
    const auto menu = static_cast<E_LobbyMenu>(menuIndex);
    const bool isShopping = menu == E_LobbyMenu::AbilityCard || menu == E_LobbyMenu::Upgrade;
    topHud->Set({E_ItemType::Coin_A, isShopping ? E_ItemType::Coin_B : E_ItemType::Energy});

    // The stage tab comes last: it picks the tutorial up where hiding the upgrade tab has left it.
    fragmentUpgrade->SetActive(menu == E_LobbyMenu::Upgrade);
    fragmentAbility->SetActive(menu == E_LobbyMenu::AbilityCard);
    fragmentStage->SetActive(menu == E_LobbyMenu::Stage);

    for (const Handle<Tab>& tab : navTab->GetTabs()) AnimateTab(*tab, tab->GetIndex() == menuIndex);
  });
}

// The tab's own index picks its layout element and its icon group, so both lists must follow the
// order of the tabs; at() throws if one is too short. With three tabs the widths stand at 2 to 1
// to 1, and the selected one gets half the bar.
void UI_Lobby::AnimateTab(const Tab& tab, bool selected) const {
  const auto index = static_cast<std::size_t>(tab.GetIndex());
  TweenFlexibleSize(*navTabLayoutElements.at(index), {selected ? kSelectedWidthShare : 1, 0}, kTabGlide);
  FadeCaption(*tab.GetTabText(), selected);
  AnchoredMoveY(*navTabIconGroups.at(index), selected ? kSelectedIconRise : 0, kTabGlide);
  Scale(tab.GetTabIcon()->Object(), selected ? kSelectedIconScale : 1, kTabGlide);
}

}  // namespace scrapline
