/*
 * Works out at each check whether a menu is open, and sets its button, icon, lock, red dot and
 * arrow to match. That a menu has been tapped before is kept in the device's preferences, read in
 * Awake and written by the tap, which also puts the arrow away.
 */
#include "screens/lobby/lobby_menu_open_checker.h"

#include "base/format.h"
#include "core/const.h"
#include "core/game_root.h"
#include "core/rules/conditions.h"
#include "engine/scene/templates.h"
#include "platform/device/device.h"
#include "shell/tutorial/pointer_arrow.h"

namespace scrapline {
namespace {

constexpr float kCheckSeconds = 1;
constexpr Vec2 kArrowOffset{0, 32};

bool IsOpen(E_LobbyMenu menu) {
  switch (menu) {
    case E_LobbyMenu::AbilityCard:
      return Conditions::Menu_IsAbilityCardOpen();
    case E_LobbyMenu::Upgrade:
      return Conditions::Menu_IsUpgradeOpen();
    default:
      // A menu without a condition of its own stays locked, except Stage, which is open from the
      // start.
      return menu == E_LobbyMenu::Stage;
  }
}

bool CanBuyIn(E_LobbyMenu menu) {
  switch (menu) {
    case E_LobbyMenu::AbilityCard:
      // The price of a single draw is enough for the dot.
      return GameRoot::UDS().GetItemCount(E_ItemType::Coin_B) >= Const::ABILITY_GACHA_COST;
    case E_LobbyMenu::Upgrade:
      return GameRoot::UDS().GetItemCount(E_ItemType::Coin_A) >= Const::UPGRADE_GACHA_COST;
    default:
      return false;
  }
}

}  // namespace

void LobbyMenuOpenChecker::Awake() {
  checkDelay = kCheckSeconds;
  // None and Stage count as opened before, so only isNeedForceTutorial can bring an arrow to
  // Stage.
  isOpenBefore_ = menu == E_LobbyMenu::None || menu == E_LobbyMenu::Stage ||
                  Device::Current().GetPreferences().GetInt(OpenedPreference()) == 1;
  isNeedTutorial_ = !isOpenBefore_;
  menuButton->onClick.Connect(this, [this] {
    if (tutorialArrow_) tutorialArrow_->SetActive(false);
    isNeedTutorial_ = false;
    Device::Current().GetPreferences().SetInt(OpenedPreference(), 1);
  });
}

void LobbyMenuOpenChecker::Check() {
  if (menu == E_LobbyMenu::None) return;
  const bool open = CheckOpen();
  // The forced arrow has this one check, even if the menu is locked. isNeedTutorial_ is cleared
  // last in its chain of conditions, so it waits through every check until the menu opens, and
  // then asks for the arrow once.
  if (std::exchange(isNeedForceTutorial, false)) {
    if (open) LoadArrow().Observe();
  } else if (!isOpenBefore_ && open && std::exchange(isNeedTutorial_, false)) {
    // The lobby's tutorial leads to the upgrade tab by itself.
    if (menu != E_LobbyMenu::Upgrade) LoadArrow().Observe();
  }
  CheckRedDot();
  RootChecker::Check();
}

bool LobbyMenuOpenChecker::CheckOpen() const {
  const bool open = IsOpen(menu);
  // A locked button takes no tap, so the handler from Awake cannot record the menu as opened too
  // early.
  menuButton->SetInteractable(open);
  menuIcon->SetActive(open);
  lockIcon->SetActive(!open);
  return open;
}

void LobbyMenuOpenChecker::CheckRedDot() const { redDot->SetActive(IsOpen(menu) && CanBuyIn(menu)); }

Task<> LobbyMenuOpenChecker::LoadArrow() {
  if (tutorialArrow_) co_return;
  tutorialArrow_ = co_await Templates::InstantiateAsync("Arrow_Pointer", menuButton->Object());
  tutorialArrow_->SetLocalPosition(kArrowOffset);
  AimPicture(*tutorialArrow_, menuButton->Object());
}

std::string LobbyMenuOpenChecker::OpenedPreference() const { return Format("is_open_{0}", menu); }

}  // namespace scrapline
