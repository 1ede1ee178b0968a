#pragma once

#include <string>

#include "data/enums.h"
#include "engine/components/root_checker.h"
#include "engine/ui/button.h"

namespace scrapline {

// Keeps one button of the navigation up to date, once a second: its lock, its red dot, and the arrow that points at a
// newly unlocked menu until that has been tapped once.
class LobbyMenuOpenChecker : public RootChecker {
 public:
  void Check() override;
  // Shows whether the menu is unlocked, and answers that.
  bool CheckOpen() const;
  void CheckRedDot() const;
  Task<> LoadArrow();

  E_LobbyMenu menu = E_LobbyMenu::None;
  Handle<Button> menuButton;
  Handle<GameObject> lockIcon;
  Handle<GameObject> menuIcon;
  Handle<GameObject> redDot;
  bool isNeedForceTutorial = false;  // the arrow shows at the first check, opened before or not

 private:
  void Awake() override;

  std::string OpenedPreference() const;

  bool isOpenBefore_ = false;
  bool isNeedTutorial_ = false;
  Handle<GameObject> tutorialArrow_;
};

}  // namespace scrapline
