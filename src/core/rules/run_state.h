#pragma once

#include "data/tables.h"

namespace scrapline {

// What the balance formulas, the card choice and the stage analytics know of the run being played. The run controller
// implements it, calls BecomeLive when it is created and StopBeingLive when it is destroyed.
class RunState {
 public:
  // Null between runs.
  static RunState* FindLive() { return live_; }
  // Throws between runs.
  static RunState& Live();

  RunState(const RunState&) = delete;
  RunState& operator=(const RunState&) = delete;

  // May be null.
  virtual const StageData* GetStageData() const = 0;
  // The number of waves started.
  virtual int GetWave() const = 0;
  // The run ended through the exit.
  virtual bool IsQuit() const = 0;
  virtual float GetPlayerHpRatio() const = 0;

  // Of the cards taken in this run: their number, the takes of one SkillData row, and the sum of a type's values.
  virtual int GetSkillSelectCount() const = 0;
  virtual int GetSkillLevel(int skillIdx) const = 0;
  virtual float GetSkillValue(E_SkillType skillType) const = 0;
  virtual bool IsHaveSkill(E_SkillType skillType) const = 0;

  // Cards offered since the last one of rarity 3.
  int GetRareSkillStack() const { return rareSkillStack_; }
  void SetRareSkillStack(int value) { rareSkillStack_ = value; }
  // Cards still to be offered before another item card may be.
  int GetItemSkillStack() const { return itemSkillStack_; }
  void SetItemSkillStack(int value) { itemSkillStack_ = value; }
  // Choices closed.
  int GetRefreshSkillStack() const { return refreshSkillStack_; }
  void IncRefreshSkillStack() { ++refreshSkillStack_; }
  // The choice that last offered gold rain; -1 for none.
  int GetGoldRainLastRefreshStack() const { return goldRainLastRefreshStack_; }
  void SetGoldRainLastRefreshStack(int value) { goldRainLastRefreshStack_ = value; }

 protected:
  RunState() = default;
  virtual ~RunState() { StopBeingLive(); }

  void BecomeLive() { live_ = this; }
  void StopBeingLive() {
    if (live_ == this) live_ = nullptr;
  }

 private:
  static inline RunState* live_ = nullptr;

  int rareSkillStack_ = 0;
  int itemSkillStack_ = 0;
  int refreshSkillStack_ = 0;
  int goldRainLastRefreshStack_ = -1;
};

}  // namespace scrapline
