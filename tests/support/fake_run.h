/*
 * Answers the rules' questions about a run from plain fields that a test sets directly. Skill
 * count, level and value are all derived from the one list of taken rows, so they cannot disagree.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "core/rules/run_state.h"

namespace scrapline {

// The live run while it exists, for testing the rules without a game scene.
struct FakeRun final : RunState {
  // Creating the object is enough to make it the live run.
  FakeRun() { BecomeLive(); }

  const StageData* GetStageData() const override { return stage; }
  int GetWave() const override { return wave; }
  bool IsQuit() const override { return quit; }
  float GetPlayerHpRatio() const override { return hpRatio; }
  int GetSkillSelectCount() const override { return static_cast<int>(taken.size()); }
  int GetSkillLevel(int skillIdx) const override {
    return static_cast<int>(std::count(taken.begin(), taken.end(), skillIdx));
  }
  // A skill whose values add up to 0 counts as not held.
  bool IsHaveSkill(E_SkillType skillType) const override { return GetSkillValue(skillType) != 0; }

  float GetSkillValue(E_SkillType skillType) const override {
    // A row taken twice counts twice.
    float sum = 0;
    for (const int index : taken) {
      if (SkillData::SkillDataMap[index].skill_type == skillType) sum += SkillData::SkillDataMap[index].value;
    }
    return sum;
  }

  const StageData* stage = nullptr;
  int wave = 1;
  bool quit = false;
  float hpRatio = 1;
  std::vector<int> taken;  // SkillData rows
};

}  // namespace scrapline
