/*
 * Sums up the player's chapter afresh on each call: one pass over the stage table counts its
 * levels and those of the stages already passed, then the record's level and blocks are added.
 */
#include "screens/lobby/stage/robot_progress.h"

#include <algorithm>

#include "core/const.h"
#include "core/game_root.h"

namespace scrapline {

RobotProgress RobotProgress::OfPlayer() {
  constexpr E_GameMode kMode = E_GameMode::Stage;
  const UserData& data = GameRoot::UDS().GetUD();
  const GameRecord& record = GameRoot::UDS().GetGameRecord(kMode);
  RobotProgress progress{.chapter = data.Chapter, .stage = record.Stage};
  progress.row = StageData::Find(kMode, data.Chapter, record.Stage);
  for (const StageData& row : StageData::StageDataList) {
    if (row.mode != kMode || row.chapter != data.Chapter) continue;
    progress.levelsInChapter += row.max_level;
    if (row.stage < record.Stage) progress.levelsDone += row.max_level;
  }
  if (!progress.row) return progress;

  // With a max_level of 3, a recorded level of 5 counts as 2. The inner max keeps the upper bound
  // from falling below 0, which clamp does not allow.
  progress.level = std::clamp(record.Level, 0, std::max(0, progress.row->max_level - 1));
  progress.levelsDone += progress.level;
  progress.blocksNeeded = progress.row->max_level * Const::STAGE_BLOCK_COUNT;
  progress.blocks = data.SavedStageBlockCount + progress.level * Const::STAGE_BLOCK_COUNT;

  // The level being built is not counted as done, so a finished chapter of 15 stands at 14 here
  // and is raised to 15 below.
  progress.isFinished = data.IsCampaignComplete && progress.levelsDone + 1 == progress.levelsInChapter &&
                        !StageData::Find(kMode, data.Chapter + 1, 0);
  if (progress.isFinished) {
    progress.levelsDone = progress.levelsInChapter;
    progress.blocks = progress.blocksNeeded;
  }
  return progress;
}

}  // namespace scrapline
