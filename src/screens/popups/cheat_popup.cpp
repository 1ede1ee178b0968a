/*
 * Runs the commands of the cheat panel and opens the panel from the popup canvas. The canvas
 * button adds the popup, whose Start stops time, and a button's number then reaches OnClick, which
 * closes the panel and acts on the run, the record or the clock. Run commands do nothing when
 * there is no GameManager. Level moves rewrite the record and rebuild the lobby.
 */
#include "screens/popups/cheat_popup.h"

#include <algorithm>
#include <compare>
#include <vector>

#include "core/game_root.h"
#include "core/rules/balancing.h"
#include "core/time_system.h"
#include "engine/tasks/waits.h"
#include "gameplay/run/game_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/scenes/scene_stack_manager.h"

namespace scrapline {
namespace {

constexpr int kCoinsAdded = 1000;
constexpr int kEnergyAdded = 100;

struct CampaignLevel {
  int chapter;
  int stage;
  int level;

  // Compares in the order of declaration: chapter, then stage, then level. Reordering the fields
  // would reorder the campaign.
  auto operator<=>(const CampaignLevel&) const = default;
};

std::vector<CampaignLevel> LevelsInOrder() {
  std::vector<CampaignLevel> levels;
  for (const StageData& row : StageData::StageDataList) {
    if (row.mode != E_GameMode::Stage) continue;
    // Levels count from 0, so a row with max_level 3 gives 0, 1 and 2.
    for (int level = 0; level < row.max_level; ++level) levels.push_back({row.chapter, row.stage, level});
  }
  std::sort(levels.begin(), levels.end());
  return levels;
}

// Does nothing at either end of the campaign, or from a stage that the tables lack.
void MoveOneLevel(bool forward) {
  // References, so that the assignments below change the record itself.
  int& chapter = GameRoot::UDS().GetUD().Chapter;
  GameRecord& record = GameRoot::UDS().GetGameRecord(E_GameMode::Stage);
  if (!StageData::Find(E_GameMode::Stage, chapter, record.Stage)) return;

  const std::vector<CampaignLevel> levels = LevelsInOrder();
  // For a listed level, here points at it and next just past it. If the record stands at level 3
  // of a stage that has 0 to 2, both point at the following entry: forward goes there, and back
  // goes to level 2.
  const auto [here, next] =
      std::equal_range(levels.begin(), levels.end(), CampaignLevel{chapter, record.Stage, record.Level});
  // Must come before the target is chosen, since end cannot be read and begin has no predecessor.
  if (forward ? next == levels.end() : here == levels.begin()) return;
  const CampaignLevel& target = forward ? *next : *std::prev(here);
  chapter = target.chapter;
  record.Stage = target.stage;
  record.Level = target.level;

  SceneStackManager::Instance()->Clear();
  SceneStackManager::Instance()->PushScene(kLobbyScene, true);
}

}  // namespace

void XXX_ChatPopup::Start() {
  RootPopup::Start();
  Time::SetScale(0);
  // Tied to the closing itself, so time starts again however the panel is closed through that
  // listener.
  SetOnWillCloseListener([] { Time::SetScale(1); });
}

void XXX_ChatPopup::OnClick(int idx) {
  OnClickClose();
  const Handle<GameManager> run = GameManager::Instance();
  switch (const auto cheat = static_cast<Cheat>(idx)) {
    case Cheat::Win:
    case Cheat::Lose:
      if (run) run->EndGame(cheat == Cheat::Win, false);
      break;
    case Cheat::AddExp:
      if (run) run->AddExp(Balancing::GetMaxExp(run->GetMyLevel()));
      break;
    case Cheat::LevelBack:
    case Cheat::LevelOn:
      MoveOneLevel(cheat == Cheat::LevelOn);
      break;
    case Cheat::AddCoins:
      GameRoot::UDS().AddItem(E_ItemType::Coin_A, kCoinsAdded);
      break;
    case Cheat::AddEnergy:
      GameRoot::UDS().AddItem(E_ItemType::Energy, kEnergyAdded);
      break;
    case Cheat::DayBack:
    case Cheat::DayOn:
      TimeSystem::AddDay(cheat == Cheat::DayOn ? 1 : -1);
      break;
  }
}

// The popup service hides its canvas until the first popup opens, which would hide the button too.
void DefaultPopupCanvas::Awake() {
  const auto show = [this] { Object().SetActive(true); };
  if (cheatButton->ActiveSelf()) After(this, 0s, show, Timing::Real);
}

void DefaultPopupCanvas::OnClickCheat() {
  PopupManager::Instance()->Add("XXX_PopupCheat", E_PopupType::Default).Observe();
}

}  // namespace scrapline
