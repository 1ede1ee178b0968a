#include "screens/hud/ui_in_game.h"

#include <algorithm>
#include <utility>

#include "base/format.h"
#include "core/game_root.h"
#include "core/rules/balancing.h"
#include "engine/components/anim_event.h"
#include "engine/localisation/localisation.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/layout.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_particle_burst.h"
#include "engine/ui/ui_tweens.h"
#include "gameplay/pool/pool_manager.h"
#include "gameplay/run/game_manager.h"
#include "screens/hud/in_game_upgrade_toast.h"
#include "screens/hud/item_skill_card.h"
#include "screens/hud/press_machine_button.h"
#include "screens/hud/press_particle.h"
#include "shell/popups/alert_popup.h"
#include "shell/popups/popup_manager.h"
#include "shell/sound/sound_manager.h"
#include "shell/tutorial/tutorial_manager.h"

namespace scrapline {
namespace {

// How far the can's back lies under its front, in world units, on a canvas of the design's scale.
constexpr float kCanBackDrop = 0.825F;
constexpr float kDesignCanvasScale = 0.0149925F;

constexpr Seconds kExpGaugeTime = 150ms;
constexpr Seconds kWaveAlarmDelay = 150ms;
constexpr Seconds kPressTutorialDelay = 2s;
constexpr Seconds kToastDelay = 500ms;
// The wave bar is parted into one cell a wave up to this many waves, and past it into as few cells of several waves
// each, so that a stage of any length costs the bar the same.
constexpr int kMostWaveCells = 20;

}  // namespace

void UI_InGame::Start() {
  for (const auto& card : skillCardList) card->DisableButton();
  skillContainerAnimEvent->SetCb(kDoorOpenedEvent, [this] { DoorOpened(); });
  skillContainerAnimEvent->SetCb(kDoorClosedEvent, [this] { DoorClosed(); });

  const UserDataSystem& player = GameRoot::UDS();
  exitBtn->SetActive(!player.IsFirstGame());
  pressBtnContainerRt->SetActive(!player.IsFirstGame() && !player.IsFirstPressMachine());
  if (!player.IsFirstGame()) {
    freeReloadCount_ = static_cast<int>(player.GetAbilityCardValueSum(E_SkillType::Free_Reload_Count));
  }
  FinishStart();
}

Task<> UI_InGame::FinishStart() {
  co_await EndOfFrame();
  ForceUpdateCanvases();
  PlaceCan();
  UpdateExp();
  CloseDoor(true);
}

void UI_InGame::PlaceCan() const {
  const float canvasScale = Object().GetComponentInParent<Canvas>()->Object().LocalScale().x;
  canBack->SetPosition(canFront->Position() - Vec2{0, canvasScale / kDesignCanvasScale * kCanBackDrop});
}

bool UI_InGame::HasRunEnded() { return Run().GetGameState() == E_GameState::End; }

// --- Gauges and alerts

void UI_InGame::UpdateExp() {
  const int level = Run().GetMyLevel();
  const BigNumber exp = Run().GetMyCoin();
  if (std::exchange(shownLevel_, level) != level) levelText->SetText(Format("Lv.<size=64>{0}</size>", level));

  const float ratio = (exp / Balancing::GetMaxExp(level)).ToFloat();
  if (exp != previousCoinValue_) KillTweens(*skillLoadProgress);
  if (exp < previousCoinValue_) {
    skillLoadProgress->SetValue(ratio);
  } else if (exp > previousCoinValue_) {
    TweenSlider(*skillLoadProgress, ratio, kExpGaugeTime).SetEase(Ease::OutQuart).InRealTime();
  }
  previousCoinValue_ = exp;
}

void UI_InGame::UpdateStageProgress() {
  const int wave = Run().GetWave();
  const int maxWave = Balancing::GetMaxWave();
  if (!std::exchange(isInitStageProgress_, true)) AddStageLines(maxWave);
  stageProgress->SetValue(static_cast<float>(wave) / static_cast<float>(maxWave));
  stageText->SetText(Format("Wave <color=#ffffff><size=30>{0}/{1}</size></color>", wave, maxWave));
  waveAlertText->SetText(Format(Translate("InGame/Wave_Alert"), wave));
}

// The container comes with one line and the last cell, and stays hidden for a stage too short to need any line.
void UI_InGame::AddStageLines(int maxWave) const {
  const int wavesPerCell = std::max(1, (maxWave + kMostWaveCells - 1) / kMostWaveCells);
  const int cells = (maxWave + wavesPerCell - 1) / wavesPerCell;
  stageLineContainer->SetActive(maxWave > 2);
  for (int line = 0; line < cells - 2; ++line) {
    GameObject::Build("StageLine", stageLineContainer.Get(), stageLineObj).SetSiblingIndex(0);
  }
  // A cell's width is its share of the waves; only the last may hold fewer.
  for (GameObject* cell : stageLineContainer->Children()) {
    cell->RequireComponent<LayoutElement>().flexibleSize.x = static_cast<float>(wavesPerCell);
  }
  const int lastCellWaves = maxWave - (cells - 1) * wavesPerCell;
  if (lastCellWaves > 0 && lastCellWaves < wavesPerCell) {
    stageLineContainer->Children().back()->RequireComponent<LayoutElement>().flexibleSize.x =
        static_cast<float>(lastCellWaves);
  }
}

void UI_InGame::ShowWaveAlert() {
  waveAlert->SetActive(false);
  waveAlert->SetActive(true);
  SoundManager::Instance()->PlaySfx("sfx_next_wave_show");
  After(this, kWaveAlarmDelay, [] { SoundManager::Instance()->PlaySfx("sfx_next_wave_alert"); });
}

// --- The press

Task<> UI_InGame::TeachThePress() {
  co_await Delay(kPressTutorialDelay);
  // A choice slides the button out of reach, and whatever else stops time covers it.
  co_await WaitWhile([this] { return isOpenDoor_ || Time::Scale() == 0; });
  if (HasRunEnded()) co_return;
  pressBtnContainerRt->SetActive(true);
  TutorialManager::Instance()->ShowTutorial(pressBtn->Object(), true, 0, {});
}

void UI_InGame::ShowPressParticle(int point, Vec2 pos) {
  GameObject& burst = Pool().Get(PressParticle::kKey, pressParticleContainerRt.Get());
  burst.SetPosition(pos);
  burst.SetActive(true);
  auto& carrier = burst.RequireComponent<PressParticle>();
  carrier.SetPoint(point);
  UiParticleBurst& particles = carrier.GetParticle();
  particles.attractor = pressBtn->Object();
  // The points count from the first game on, but are not seen flying to a button that is not there yet.
  particles.color = pressBtnContainerRt->ActiveSelf() ? kWhite : kClear;
  particles.Play();
}

void UI_InGame::PayPressChargeInFlight() {
  for (PressParticle* carrier : pressParticleContainerRt->GetComponentsInChildren<PressParticle>())
    carrier->PayInFlight();
}

void UI_InGame::UpdatePressButton() { pressBtn->UpdateUI(); }

// --- Toasts

void UI_InGame::ShowUpgradeToast(const SkillSelectData& data) {
  toastQueue_.push(&data);
  ProcessNextToast();
}

Task<> UI_InGame::ProcessNextToast() {
  if (isToastShowing_ || toastQueue_.empty()) co_return;
  isToastShowing_ = true;
  upgradeToast->SetSkill(*toastQueue_.front(), [this] {
    isToastShowing_ = false;
    ProcessNextToast();
  });
  toastQueue_.pop();
  co_await Delay(kToastDelay);
  upgradeToast->Object().SetActive(true);
  SoundManager::Instance()->PlaySfx("sfx_upgrade_toast_show");
}

// --- The exit

Task<> UI_InGame::AskToExit() {
  if (HasRunEnded() || std::exchange(isAskingToExit_, true)) co_return;
  const bool isTutorialStoppingTime = Time::Scale() == 0 && !isDoorStoppingTime_;
  Time::SetScale(0);

  const auto question = co_await PopupManager::Instance()->ShowAlertAsync(
      Translate("AlertMsg/Msg_Exit_Stage"), WhileAlive(this, [this] { ConfirmExit(); }), false);
  question->SetOnWillCloseListener(WhileAlive(this, [this, isTutorialStoppingTime] {
    isAskingToExit_ = false;
    if (isClickExit_) {
      Time::SetScale(1);
    } else if (!isDoorStoppingTime_ && !isTutorialStoppingTime) {
      Time::SetScale(GameRoot::UDS().GetGameSpeed());
    }
  }));
}

void UI_InGame::ConfirmExit() {
  if (HasRunEnded()) return;
  isClickExit_ = true;
  Run().EndGame(false, true);
  HideArrow();
  HandleAdButtonState();
  CloseDoor(false);
}

}  // namespace scrapline
