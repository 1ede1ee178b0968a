// What a run tells the screens that show it. The screens lie above this layer and implement these.
#pragma once

#include "base/big_number.h"
#include "base/vec2.h"
#include "data/enums.h"
#include "engine/scene/component.h"

namespace scrapline {

// The run's HUD. Set it as `GameManager::ui` when the scene is built.
class RunHud : public Component {
 public:
  // Deals the cards of the next choice.
  virtual void RefreshSkillCard(bool isForAds) = 0;
  // Stops time and shows the choice. The HUD answers with `GameManager::AddSkill`.
  virtual void OpenDoor(bool isAds) = 0;
  // From OpenDoor until the choice has finished closing.
  virtual bool IsOpenDoor() const = 0;

  // Asks whether to leave the stage. The back key calls it too.
  virtual void OnClickExit() = 0;

  virtual void UpdateExp() = 0;
  // Where in the world the experience chunks are counted.
  virtual Vec2 GetCanPos() const = 0;

  virtual void ShowWaveAlert() = 0;
  virtual void UpdateStageProgress() = 0;
  virtual void ShowWarningAlert(bool show) = 0;

  virtual void ShowPressMachineTutorial() = 0;
  // Flies that many points of press charge from a place in the world to the press button.
  virtual void ShowPressParticle(int point, Vec2 pos) = 0;
  // Adds to the record at once the charge that is still flying, for the save at the end of a run.
  virtual void PayPressChargeInFlight() = 0;
  // The number of presses that the player holds has changed.
  virtual void UpdatePressButton() = 0;
};

// Set it as `Player::hpBar` when the scene is built. The player deactivates its object on dying.
class HealthBar : public Component {
 public:
  virtual void UpdateInfo() = 0;
};

// Implemented by the popup component of this key. It closes itself, and the result follows.
class ResultBanner {
 public:
  static constexpr const char* kPopupKey = "PopupResultIngame";

  virtual void SetResult(bool isSuccess) = 0;

 protected:
  ~ResultBanner() = default;
};

// Implemented by the popup component of this key. The run pays the reward itself.
class ResultSummary {
 public:
  static constexpr const char* kPopupKey = "PopupResult";

  virtual void SetReward(E_ItemType type, BigNumber amount) = 0;
  virtual void ShowAdsButton(bool isShow) = 0;
  virtual void ShowClearReward(bool isShow) = 0;

 protected:
  ~ResultSummary() = default;
};

}  // namespace scrapline
