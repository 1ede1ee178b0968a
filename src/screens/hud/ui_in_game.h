// The HUD of one run. The run pushes its news here; the HUD owns the exit and the level-up choice, called the door.
// Time stands still behind the door, so everything about it runs on real time.
//
//   ui_in_game.cpp        gauges, alerts, toasts and the exit
//   ui_in_game_door.cpp   dealing, opening, picking and closing
//   ui_in_game_ads.cpp    the bonus choice and the ad break
#pragma once

#include <queue>
#include <vector>

#include "data/tables.h"
#include "engine/scene/game_object.h"
#include "engine/tasks/task.h"
#include "gameplay/run/run_screens.h"

namespace scrapline {

class AnimEvent;
class Animator;
class Button;
class InGameUpgradeToast;
class Item_SkillCard;
class PressMachineButton;
class Slider;
class Text;

class UI_InGame : public RunHud {
 public:
  // Of the bonus choice: on offer, or its three cards being taken.
  enum class AdButtonState { Hidden, Shown, Processing };

  // The events that end the door's "Show" and "Hide".
  static constexpr const char* kDoorOpenedEvent = "DoorOpened";
  static constexpr const char* kDoorClosedEvent = "DoorClosed";
  // The anchored y of the bottom bar while no choice is open.
  static constexpr float kBottomBarRestY = -60;

  void UpdateExp() override;
  Vec2 GetCanPos() const override { return canBack->Position(); }
  void UpdateStageProgress() override;
  void ShowWaveAlert() override;
  void ShowWarningAlert(bool show) override { warningAlert->SetActive(show); }
  void ShowPressMachineTutorial() override { TeachThePress(); }
  void ShowPressParticle(int point, Vec2 pos) override;
  void PayPressChargeInFlight() override;
  void UpdatePressButton() override;
  // Toasts queue up, and show one at a time while time runs.
  void ShowUpgradeToast(const SkillSelectData& data);
  void OnClickExit() override { AskToExit(); }

  void RefreshSkillCard(bool isForAds) override;
  // Does nothing while the door is open, or once the run has ended.
  void OpenDoor(bool isAds) override;
  bool IsOpenDoor() const override { return isOpenDoor_; }
  AdButtonState GetAdButtonState() const { return adButtonState_; }

  void OnClickReload();
  void OnClickGetAllAds();
  void OnClickNoAllAds();
  void OnClickBonusFrame();

  // --- Set by the builder

  Handle<GameObject> waveAlert;
  Handle<Text> waveAlertText;
  Handle<GameObject> canFront;
  Handle<GameObject> canBack;
  Handle<GameObject> exitBtn;
  Handle<GameObject> pressParticleContainerRt;
  Handle<GameObject> warningAlert;
  Handle<GameObject> bottomContainerRt;
  Handle<GameObject> pressBtnContainerRt;
  Handle<PressMachineButton> pressBtn;
  Handle<Text> levelText;
  Handle<Slider> skillLoadProgress;
  Handle<AnimEvent> skillContainerAnimEvent;
  Handle<Animator> skillContainerAnimator;
  std::vector<Handle<Item_SkillCard>> skillCardList;
  Handle<InGameUpgradeToast> upgradeToast;
  Handle<Animator> skillDimmedAnimator;
  Handle<Button> getAllAdsBtn;
  Handle<Animator> adContainerAnimator;
  Handle<GameObject> bonusEffect;
  Handle<GameObject> bonusEffectBg;
  std::vector<Handle<GameObject>> plusIcons;
  Handle<Button> refreshBtn;
  Handle<Slider> stageProgress;
  Handle<GameObject> stageLineContainer;
  Builder stageLineObj;
  Handle<Text> stageText;
  Builder arrowPrefab;

 private:
  void Start() override;

  Task<> FinishStart();
  void PlaceCan() const;
  void AddStageLines(int maxWave) const;
  Task<> TeachThePress();
  Task<> ProcessNextToast();
  Task<> AskToExit();
  void ConfirmExit();
  static bool HasRunEnded();

  void SlideBars(float bottomBarY, float pressButtonX) const;
  void DoorOpened();
  Task<> RevealCards();
  Task<> ReloadCards();
  Task<> TurnCardsUp(bool withBtnEnable);
  void TurnCardsDown() const;
  void HideSelectEffects() const;
  void PointAtScriptedCard(int choice);
  void ShowArrow(const GameObject& target);
  void HideArrow() const;
  Task<> OnClickSkillCard(Handle<Item_SkillCard> selectedCard);
  Task<> PickCard(Handle<Item_SkillCard> selectedCard);
  void LockChoice(Item_SkillCard& selectedCard);
  void Grant(const SkillSelectData& data);
  void CloseDoor(bool isfirst);
  void DoorClosed();

  bool IsBonusChoiceDue() const;
  bool CheckAdButtonDisplayCondition();
  void ShowBonusEffects(bool show) const;
  void ShowRewardAdButton();
  void HandleAdButtonState();
  Task<> ShowGetAllRewardPopup();
  Task<> GetAllReward();
  Task<bool> CheckInterstitialAdCondition();
  Task<> OpenDoorAfterBreak();

  BigNumber previousCoinValue_;
  int shownLevel_ = -1;  // by levelText
  bool isInitStageProgress_ = false;
  std::queue<const SkillSelectData*> toastQueue_;
  bool isToastShowing_ = false;
  bool isAskingToExit_ = false;
  bool isClickExit_ = false;

  bool isOpenDoor_ = false;
  bool isDoorStoppingTime_ = false;                  // unlike isOpenDoor_, this ends as the door starts to close
  int dealCount_ = 0;                                // tells the cards on offer from earlier ones
  std::vector<const SkillSelectData*> selectDatas_;  // taken from the cards on offer
  Task<> cardReveal_;
  Handle<GameObject> arrowObj_;
  int freeReloadCount_ = 0;

  AdButtonState adButtonState_ = AdButtonState::Hidden;
  int lastRefreshCount_ = 0;  // the doors closed when the bonus choice was last offered
  int intersAdsCheckCount_ = 0;
  bool isAdCooldown_ = false;  // keeps one ad from following another directly
  bool isFromInterstitialAd_ = false;
};

}  // namespace scrapline
