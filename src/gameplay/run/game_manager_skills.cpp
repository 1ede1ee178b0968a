/*
 * Turns experience into level-ups, and the cards chosen at them into effects. AddExp fills myExp_
 * and starts CheckLevelUp, which pays for one level at a time and opens a choice after it; the HUD
 * answers through AddSkill. The cards taken stay in mySkill_, listed by skill index, and the
 * getters at the end work out levels, sums and counts from it on demand.
 */
#include "core/game_root.h"
#include "core/rules/balancing.h"
#include "engine/tasks/waits.h"
#include "gameplay/gears/gear_root.h"
#include "gameplay/run/conveyor_belt.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/run/player.h"

namespace scrapline {
namespace {

constexpr int kPressesPerCard = 3;

}  // namespace

void GameManager::AddExp(BigNumber amount) {
  if (!IsPlaying()) return;
  Guarded("adding experience", [&] {
    myExp_ += amount;
    ui->UpdateExp();
    // A CheckLevelUp that is already running finds the new experience in its loop condition; a
    // second one would compete with it for the same door.
    if (!isProcessLevelUp_) CheckLevelUp();
  });
}

// One choice after the other, for as long as the experience lasts.
Task<> GameManager::CheckLevelUp() {
  const auto isChoosing = [this] { return ui->IsOpenDoor(); };
  isProcessLevelUp_ = true;
  while (IsPlaying() && myExp_.ToDouble() >= Balancing::GetMaxExp(myLevel_)) {
    // The price is that of the level being left, so it is paid before the level goes up. If two
    // levels cost 10 and 15, 30 experience gives two choices and leaves 5.
    myExp_ -= Balancing::GetMaxExp(myLevel_);
    ++myLevel_;
    // Under the press tutorial a choice could not be tapped, and would slide away the one button that can.
    co_await WaitWhile([isChoosing] { return isChoosing() || Time::Scale() == 0; });
    if (!IsPlaying()) break;  // a choice would stop time under the result
    ui->OpenDoor(false);
    co_await WaitWhile(isChoosing);
  }
  isProcessLevelUp_ = false;
}

void GameManager::AddSkill(int skillIdx) {
  const SkillData& data = SkillData::SkillDataMap[skillIdx];
  // Recorded before the effects, since GetSkillLevel counts this card too: the first take is level
  // 1, not 0.
  mySkill_[skillIdx].push_back(&data);
  ApplySkill(data);
  CheckChangeGear(data);
  for (const auto& [gearIdx, gears] : myGear_) {
    for (const Handle<GearRoot>& gear : gears) gear->CheckUpgrade();
  }
}

// What a card does at once. The gears and the formulas read the lasting effects for themselves.
void GameManager::ApplySkill(const SkillData& data) {
  switch (data.skill_type) {
    case E_SkillType::PressMachine_Add:
      GameRoot::UDS().AddGearItemCount(E_GearType::PressMachine, kPressesPerCard);
      ui->UpdatePressButton();
      break;
    case E_SkillType::Hand_Upgrade_B:
      // A claw joins myGear_ before its slot is read from the list's size. With one claw there
      // already, these two land at x = 2 and x = -4.
      AddGear(E_SkillType::Hand_Add, kLevelFromCards);
      AddGear(E_SkillType::Hand_Add, kLevelFromCards);
      break;
    case E_SkillType::Conveyor_Speed_Up:
      leftConveyor->UpdateConveyorAnimSpeed();
      rightConveyor->UpdateConveyorAnimSpeed();
      break;
    case E_SkillType::Heal_Hp:
      player->AddHp(player->GetMaxHp() * data.value);
      break;
    case E_SkillType::Gold_Rain:
      DropGoldBar();
      break;
    default:
      if (EnumName(data.skill_type).ends_with("_Add")) AddGear(data.skill_type, kLevelFromCards);
  }
}

int GameManager::GetSkillLevel(int skillIdx) const {
  const auto takes = mySkill_.find(skillIdx);
  return takes == mySkill_.end() ? 0 : static_cast<int>(takes->second.size());
}

int GameManager::GetSkillLevelByType(E_SkillType skillType) const {
  int level = 0;
  for (const auto& [skillIdx, takes] : mySkill_) {
    // No list is empty here, as AddSkill pushes into an entry when it makes it, and the takes of
    // one index share one row.
    if (takes.front()->skill_type == skillType) level += static_cast<int>(takes.size());
  }
  return level;
}

float GameManager::GetSkillValue(E_SkillType skillType) const {
  float value = 0;
  for (const auto& [skillIdx, takes] : mySkill_) {
    for (const SkillData* take : takes) {
      if (take->skill_type == skillType) value += take->value;
    }
  }
  return value;
}

int GameManager::GetSkillSelectCount() const {
  int count = 0;
  for (const auto& [skillIdx, takes] : mySkill_) count += static_cast<int>(takes.size());
  return count;
}

}  // namespace scrapline
