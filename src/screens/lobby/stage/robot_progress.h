#pragma once

#include "data/tables.h"

namespace scrapline {

// How far the robot of the player's chapter is built. Once the campaign is over it counts as finished, though the
// record stays on the last level.
struct RobotProgress {
  static RobotProgress OfPlayer();

  float PartShare() const { return Share(blocks, blocksNeeded); }
  float ChapterShare() const { return Share(levelsDone, levelsInChapter); }

  int chapter = 0;
  int stage = 0;
  int level = 0;
  const StageData* row = nullptr;  // null when the save names a stage that the tables lack
  bool isFinished = false;
  int blocks = 0;  // charged into the current part
  int blocksNeeded = 0;
  int levelsDone = 0;
  int levelsInChapter = 0;

 private:
  static float Share(int part, int whole) {
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0;
  }
};

}  // namespace scrapline
