// UserDataSystem: entering and finishing runs, the way through the stages, and the game speed.
#include <cmath>

#include "core/component_extensions.h"
#include "core/const.h"
#include "core/game_root.h"
#include "core/player/user_data_system.h"
#include "core/rules/run_state.h"
#include "core/scene_names.h"
#include "core/time_system.h"
#include "engine/tasks/time.h"

namespace scrapline {
namespace {

// Null when no run is live, which the callers take as nothing to clear or report.
const StageData* StageOfRun() {
  const RunState* run = RunState::FindLive();
  return run ? run->GetStageData() : nullptr;
}

constexpr float kNormalSpeed = 1;
constexpr float kSpedUp = 1.35F;

// Level counts from 0: with a max_level of 5, the last level is 4. A stored level beyond the table
// counts as the last as well.
bool IsOnLastLevel(const GameRecord& record, const StageData& stage) { return record.Level + 1 >= stage.max_level; }

bool IsOnLastStage(const GameRecord& record, const StageData& stage) {
  return record.Stage >= StageData::HighestStage(stage.mode, stage.chapter);
}

// Judges by the progress before it moves. With a max_level of 5, a win on Level 2 gives Level, and
// one on Level 4 gives Stage, or Chapter on the chapter's highest stage.
E_ClearType ClearedByWin(const GameRecord& record, const StageData& stage) {
  if (!IsOnLastLevel(record, stage)) return E_ClearType::Level;
  return IsOnLastStage(record, stage) ? E_ClearType::Chapter : E_ClearType::Stage;
}

void CountTry(UserData& data, DateTime now) {
  ++data.LevelTryCount;
  ++data.StageTryCount;
  data.LevelStartDate = data.StageStartDate = now;
  // Set only while empty, so these two keep the time of the first try, whereas the two dates above
  // move with each try.
  if (data.StageStartDateBefroeClear == DateTime::Min()) data.StageStartDateBefroeClear = now;
  if (data.LevelStartDateBefroeClear == DateTime::Min()) data.LevelStartDateBefroeClear = now;
}

}  // namespace

int UserDataSystem::GetStagePoint() {
  const GameRecord& record = GetGameRecord(E_GameMode::Stage);
  int levels = record.Level;
  for (const StageData& row : StageData::StageDataList) {
    // Pairs compare the chapter first, so all stages of earlier chapters count, whatever their
    // number. With two stages of 5 levels behind and Level at 3, the result is 13.
    const bool isBehind = std::pair(row.chapter, row.stage) < std::pair(GetChapter(), record.Stage);
    if (row.mode == E_GameMode::Stage && isBehind) levels += row.max_level;
  }
  return levels;
}

void UserDataSystem::EnterGame(E_GameMode mode, int stage, bool isFree) {
  // Paid before the entry is stamped, and even when it costs nothing, so that a refill that is due gets stored.
  SubItem(ComponentExtensions::GetEnterItemType(mode), isFree ? 0 : ComponentExtensions::GetEnterItemCost(mode));
  const DateTime now = TimeSystem::GetCurTime();
  if (mode == E_GameMode::Stage) CountTry(GetUD(), now);
  GameRoot::Instance()->SetSelectGameMode(mode, stage);
  GetGameRecord(mode).EnterDate = now;
  // Comes last, so that the payment, the try and the entry date are saved together.
  Save(true);
}

E_ClearType UserDataSystem::ClearGame(bool isWin) {
  const StageData* stage = StageOfRun();
  if (!stage) return E_ClearType::None;
  // A win adds to HaveStageBlockCount, but CheckStageComplete spends SavedStageBlockCount, so the
  // win by itself moves no progress.
  if (isWin) GetUD().HaveStageBlockCount += Const::STAGE_BLOCK_COUNT;
  return isWin ? ClearedByWin(GetGameRecord(GameRoot::Instance()->currGameMode), *stage) : E_ClearType::None;
}

void UserDataSystem::ReportClear(bool isWin) {
  const GameRecord& record = GetGameRecord(GameRoot::Instance()->currGameMode);
  const StageData* stage = StageOfRun();
  if (!stage) return;
  // Worked out again from the record, which gives ClearGame's answer only as long as Stage and
  // Level have not moved since.
  const E_ClearType cleared = isWin ? ClearedByWin(record, *stage) : E_ClearType::None;
  Const::SendStageLog(cleared, GetChapter(), record.Stage, record.Level);
}

bool UserDataSystem::IsClearStage(bool isWin) {
  const StageData* stage = StageOfRun();
  return stage && isWin && IsOnLastLevel(GetGameRecord(GameRoot::Instance()->currGameMode), *stage);
}

void UserDataSystem::CheckStageComplete() {
  GameRecord& record = GetGameRecord(E_GameMode::Stage);
  // One call moves one level at most: 45 saved blocks at 20 a level leave 25, and the next level
  // takes another call.
  if (GetUD().SavedStageBlockCount < Const::STAGE_BLOCK_COUNT) return;

  const StageData& stage = StageData::Get(E_GameMode::Stage, GetChapter(), record.Stage);
  if (IsOnLastLevel(record, stage)) {
    CompleteStage(stage);
  } else {
    ++record.Level;
  }
  GetUD().SavedStageBlockCount -= Const::STAGE_BLOCK_COUNT;
}

void UserDataSystem::CompleteStage(const StageData& stage) {
  UserData& data = GetUD();
  GameRecord& record = GetGameRecord(E_GameMode::Stage);
  // Still holds the answer of the previous completion, so finishing the last stage pays its
  // rewards the first time and not on each repeat.
  if (!data.IsCampaignComplete) {
    data.StageClearRewards.insert(data.StageClearRewards.end(), stage.reward_list.begin(), stage.reward_list.end());
  }
  // Worked out anew each time, since an update may bring more stages.
  const bool endsChapter = IsOnLastStage(record, stage);
  // The campaign ends where the next chapter has no stage 0. Stage and Level then stay put, and
  // once the tables gain that chapter, the next completion clears the flag and moves on.
  data.IsCampaignComplete = endsChapter && !StageData::Find(E_GameMode::Stage, data.Chapter + 1, 0);
  if (data.IsCampaignComplete) return;

  if (endsChapter) ++data.Chapter;
  // Uses the answer taken before Chapter was raised. Stages start at 0 in each chapter.
  record.Stage = endsChapter ? 0 : record.Stage + 1;
  record.Level = 0;
}

// Every screen that stops time gives this back, so a stored speed that would stop time, turn it back or race it is
// taken as the normal one. The record keeps what it holds.
float UserDataSystem::GetGameSpeed() const {
  const float stored = GetUD().GameSpeed;
  // Both comparisons are false for NaN, so it falls back to the normal speed like 0 or 3 does.
  const bool isUsable = stored >= kNormalSpeed && stored <= kSpedUp;
  return IsInGameScene() && isUsable ? stored : kNormalSpeed;
}

void UserDataSystem::SetGameSpeedUp(bool speedUp) {
  GetUD().GameSpeed = speedUp ? kSpedUp : kNormalSpeed;
  Time::SetScale(GetUD().GameSpeed);
}

void UserDataSystem::ToggleGameSpeed() {
  constexpr float kTolerance = 1e-6F;
  // Toggles from the speed in effect, not the stored one: a stored 0 reads as 1, so the toggle
  // speeds the game up.
  SetGameSpeedUp(std::abs(GetGameSpeed() - 1) < kTolerance);
}

}  // namespace scrapline
