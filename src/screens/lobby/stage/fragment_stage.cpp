// Fragment_Stage: entering a run, and charging the robot.
#include "screens/lobby/stage/fragment_stage.h"

#include <algorithm>

#include "base/format.h"
#include "core/const.h"
#include "core/game_root.h"
#include "engine/localisation/localisation.h"
#include "engine/tasks/waits.h"
#include "platform/device/device.h"
#include "screens/lobby/stage/robot_progress.h"
#include "screens/lobby/ui_lobby.h"
#include "screens/lobby/welcome/welcome_pack.h"
#include "shell/popups/popup_manager.h"
#include "shell/scenes/scene_stack_manager.h"
#include "shell/sound/sound_manager.h"

namespace scrapline {
namespace {

constexpr float kTabVolume = 0.65F;
// Wins are charged together, but a count far beyond any that play leaves would ask for more flying blocks than memory
// holds, with the lobby blocked meanwhile. What is over waits for the next press.
constexpr int kMostBlocksInOneCharge = 5 * Const::STAGE_BLOCK_COUNT;
constexpr float kRobotVolume = 0.5F;

struct RobotSound {
  Seconds wait;
  const char* key;
};

// The robot's "Assemble" animation keeps this time.
constexpr RobotSound kRobotSounds[]{{100ms, "sfx_robot_swoosh_1"},
                                    {250ms, "sfx_robot_clank"},
                                    {350ms, "sfx_robot_swoosh_2"},
                                    {250ms, "sfx_robot_clank"}};

UserData& Record() { return GameRoot::UDS().GetUD(); }
UI_Lobby& Lobby() { return *Handle(UI_Lobby::Find()); }

void ReportEntry(int stage) {
  Preferences& preferences = Device::Current().GetPreferences();
  const std::string countKey = Format("enter_stage_{0}_count", stage);
  const int earlierEntries = preferences.GetInt(countKey);
  preferences.SetInt("last_play_stage", stage);
  preferences.SetInt(countKey, earlierEntries + 1);
  if (stage == 1 && earlierEntries == 0) Const::SendLog("m_start", {VhParameter("idx", 1)}, true);
  Const::SendLog("m_lv_start", {}, true);
}

}  // namespace

void Fragment_Stage::OnEnable() {
  const bool hasBlocks = Record().HaveStageBlockCount > 0;
  chargeButton->GetButton().SetInteractable(hasBlocks);
  UpdateUI();
  UpdateButton();
  SoundManager::Instance()->PlaySfx("sfx_menu_stage", kTabVolume);
  if (Record().TutorialIdx == lobby_tutorial::kEnterStage) {
    Lobby().PointAt((hasBlocks ? chargeButton : enterBtn)->Object(), 0);
    Record().TutorialIdx = lobby_tutorial::kOver;
  }
}

void Fragment_Stage::Start() {
  UpdateUI();
  UpdateButton();
  enterBtn->GetButton().onClick.Connect(this, [this] { OnClickEnterStage(); });
  enterBtn->SetPrice(E_ItemType::Energy, Const::STAGE_ENTER_COST);
  Localisation::Get().languageChanged.Connect(this, [this] { UpdateUI(); });
  PlayRobotSfx();
}

Task<> Fragment_Stage::PlayRobotSfx() {
  for (const RobotSound& sound : kRobotSounds) {
    co_await Delay(sound.wait);
    SoundManager::Instance()->PlaySfx(sound.key, kRobotVolume);
  }
}

// --- Entering

void Fragment_Stage::OnClickEnterStage() {
  PopupManager& popups = *PopupManager::Instance();
  if (!popups.IsEmpty()) return;
  const RobotProgress progress = RobotProgress::OfPlayer();
  if (!progress.row) {
    popups.ShowAlert(Translate("AlertMsg/Msg_Stage_Unknown"), {}, true);
    return;
  }
  if (GameRoot::UDS().GetItemCount(E_ItemType::Energy) < Const::STAGE_ENTER_COST) {
    popups.ShowLackItem(E_ItemType::Energy, Const::STAGE_ENTER_COST, Translate("AlertMsg/Msg_Lack_Enter_Cost"), true,
                        {});
    return;
  }
  enterBtn->GetButton().SetInteractable(false);
  // The energy is spent by then, so a full disk must not keep the player from the run.
  Guarded("entering a stage", [&] { GameRoot::UDS().EnterGame(E_GameMode::Stage, progress.stage, false); });
  popups.ShowTransition([] { SceneStackManager::Instance()->PushScene(kInGameScene, true); });
  ReportEntry(progress.stage);
}

// --- Charging

void Fragment_Stage::OnClickCharge() {
  Lobby().SetPreventTouch(true);
  chargeButton->GetButton().SetInteractable(false);
  chargeButton->SetPrice("0");
  chargeArr->SetActive(false);

  const int stage = RobotProgress::OfPlayer().stage;
  chargeParticle->attractor = HasPart(stage) ? focusPointList[static_cast<std::size_t>(stage)] : focusPointList.at(0);
  chargeParticle->count = std::min(Record().HaveStageBlockCount, kMostBlocksInOneCharge);
  chargeParticle->Object().SetActive(true);
  chargeParticle->Play();
  Device::Current().GetHaptics().Play(Haptic::Success);
}

void Fragment_Stage::OnChargeParticle() {
  const RobotProgress before = RobotProgress::OfPlayer();
  --Record().HaveStageBlockCount;
  const int charged = ++Record().SavedStageBlockCount;
  // The blocks of an unknown stage stay in the record, for the tables that know it.
  if (before.row) GameRoot::UDS().CheckStageComplete();
  UpdateUI();
  ShowBlockArriving(before.stage, Record().SavedStageBlockCount < charged);
  if (Record().Chapter != before.chapter) sendOff->Play(before.chapter);
  Device::Current().GetHaptics().Play(Haptic::Selection);
}

Task<> Fragment_Stage::OnLastChargeParticle() {
  {
    const Finally unblock([] { Lobby().SetPreventTouch(false); });
    chargeParticle->Object().SetActive(false);
    UpdateUI();
    UpdateButton();
    chargeButton->GetButton().SetInteractable(Record().HaveStageBlockCount > 0);
    GrantStageRewards();
  }
  if (Record().TutorialIdx == lobby_tutorial::kCharge) {
    co_await LeadToUpgradeTab();
  } else {
    OfferWelcomePack();
  }
}

// Only a charge that brings rewards saves. Any other leaves its blocks and levels to the next save: until then a start
// finds the blocks waiting again, and nothing is lost.
void Fragment_Stage::GrantStageRewards() const {
  // Taken off the record first, so that a failure halfway pays none of them twice.
  const std::vector<int> rewards = std::exchange(Record().StageClearRewards, {});
  if (rewards.empty()) return;
  for (const int reward : rewards) Guarded("a stage's reward", [reward] { GameRoot::UDS().AddItem(reward); });
  // A failed save still shows them, and leaves the lobby free: they are the player's, and the next save tries again.
  Guarded("saving a stage's rewards", [] { GameRoot::UDS().SaveWithoutFail(); });
  PopupManager::Instance()->ShowRewardPopup(rewards, {});
}

void Fragment_Stage::OfferWelcomePack() const {
  using namespace welcome_pack;
  if (GameRoot::UDS().GetStagePoint() < Const::WELCOME_PACK_STAGE_POINT || ClaimedDays() >= kDays || IsWaiting())
    return;
  PopupManager::Instance()->CheckWelcomePack();
  welcomePackButton->SetActive(true);
}

Task<> Fragment_Stage::LeadToUpgradeTab() {
  const auto popup = co_await PopupManager::Instance()->Add("PopupMakeInfo", E_PopupType::DoNotClose);
  popup->SetOnWillCloseListener(WhileAlive(this, [] {
    Lobby().PointAt(Lobby().MenuButton(E_LobbyMenu::Upgrade), lobby_tutorial::kPointerDelayFrames,
                    [] { ++Record().TutorialIdx; });
  }));
}

}  // namespace scrapline
