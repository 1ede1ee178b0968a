/*
 * Searches the loaded stage rows from first to last; Get goes through Find and turns its null into
 * an exception that names the mode, chapter and stage.
 */
#include "data/tables.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace scrapline {

const StageData* StageData::Find(E_GameMode mode, int chapter, int stage) {
  for (const StageData& row : StageDataList) {
    if (row.mode == mode && row.chapter == chapter && row.stage == stage) return &row;
  }
  return nullptr;
}

const StageData& StageData::Get(E_GameMode mode, int chapter, int stage) {
  if (const StageData* row = Find(mode, chapter, stage)) return *row;
  throw std::out_of_range(
      fmt::format("StageData has no {} row for chapter {}, stage {}", EnumName(mode), chapter, stage));
}

int StageData::HighestStage(E_GameMode mode, int chapter) {
  // Stages count from 0, so -1 tells a chapter without rows from one whose last stage is 0.
  int highest = -1;
  for (const StageData& row : StageDataList) {
    if (row.mode == mode && row.chapter == chapter) highest = std::max(highest, row.stage);
  }
  return highest;
}

}  // namespace scrapline
