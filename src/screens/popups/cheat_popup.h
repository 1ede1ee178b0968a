#pragma once

#include "engine/scene/game_object.h"
#include "shell/popups/root_popup.h"

namespace scrapline {

// The numbers that the panel's buttons pass. The first three need a running stage.
enum class Cheat {
  Win = 1,
  Lose = 2,
  AddExp = 3,
  LevelBack = 1001,
  LevelOn = 1002,
  AddCoins = 1003,
  AddEnergy = 1004,
  DayBack = 1005,
  DayOn = 1006,
};

// The developers' cheat panel. Time stands still while it is open. No command saves the record.
class XXX_ChatPopup : public RootPopup {
 public:
  // Closes the panel and runs that Cheat; any other number only closes it.
  void OnClick(int idx);

 private:
  void Start() override;
};

// On the popup canvas, so that the way to the panel is there in every scene.
class DefaultPopupCanvas : public Component {
 public:
  void OnClickCheat();

  Handle<GameObject> cheatButton;  // shown only with the setting `debug`

 private:
  void Awake() override;
};

}  // namespace scrapline
