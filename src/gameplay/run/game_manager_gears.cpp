#include <algorithm>
#include <array>

#include "base/log.h"
#include "engine/drawing/camera.h"
#include "engine/scene/templates.h"
#include "engine/tasks/waits.h"
#include "gameplay/gears/drone.h"
#include "gameplay/gears/gear_root.h"
#include "gameplay/gears/hand.h"
#include "gameplay/run/game_manager.h"

namespace scrapline {
namespace {

// The gears that are rebuilt in a new look by their first upgrade.
struct GearSkills {
  E_GearType gear;
  E_SkillType upgradeSkill;
  E_SkillType addSkill;
};

constexpr std::array<GearSkills, 5> kGearSkillMapping{{
    {E_GearType::Saw, E_SkillType::Saw_Upgrade_A, E_SkillType::Saw_Add},
    {E_GearType::Slicer, E_SkillType::Slicer_Upgrade_A, E_SkillType::Slicer_Add},
    {E_GearType::Drone, E_SkillType::Drone_Upgrade_A, E_SkillType::Drone_Add},
    {E_GearType::PressMachine, E_SkillType::PressMachine_Upgrade_A, E_SkillType::PressMachine_Add},
    {E_GearType::UFO, E_SkillType::UFO_Upgrade_A, E_SkillType::UFO_Add},
}};

// Saws and claws spread out from the middle. The run's own saw takes slot 0, and the first claw slot 1.
constexpr std::array<float, 5> kSlotX{0, -2, 2, -4, 4};
constexpr float kHandY = 15;

bool IsSlot(int slot) { return slot >= 0 && slot < std::ssize(kSlotX); }
float SlotX(int slot) { return IsSlot(slot) ? kSlotX.at(static_cast<std::size_t>(slot)) : 0; }

// The first stands in the lower left corner, and the second is its mirror image.
void PlaceSlicer(GameObject& slicer, int level) {
  if (level != 1 && level != 2) return;
  const float mirror = level == 1 ? 1 : -1;
  slicer.SetPosition({-4.25F * mirror, -5.5F});
  slicer.SetRotation(45 * mirror);
  slicer.SetLocalScale({mirror, 1});
}

}  // namespace

GameManager::Gears GameManager::GetGearList() const {
  const auto gears = gearArea->GetComponentsInChildren<GearRoot>();
  return {gears.begin(), gears.end()};
}

GameManager::Gears GameManager::GetGearList(int gearIdx) const {
  const auto gears = myGear_.find(gearIdx);
  return gears == myGear_.end() ? Gears() : gears->second;
}

Handle<GearRoot> GameManager::FindFirstGear(E_GearType type) const {
  return gearArea->FindComponentInChildren<GearRoot>(
      false, [type](const GearRoot& gear) { return gear.GetData().type == type; });
}

Task<> GameManager::AddGear(E_SkillType skillType, int targetLevel) {
  const auto row = std::ranges::find(SkillData::SkillDataList, skillType, &SkillData::skill_type);
  if (row == SkillData::SkillDataList.end()) {
    LogError("스킬 데이터를 찾을 수 없습니다: {0}", EnumName(skillType));
    co_return;
  }

  const GearData& gearData = GearData::GearDataMap[row->gear_idx];
  // The look is chosen after the wait, since the gear's upgrade may be taken in the same frame as the gear.
  co_await NextFrame();
  const Handle<GameObject> object =
      Templates::Instantiate(GetAddrKey(gearData), (gearData.on_conveyor ? conveyorArea : gearArea).Get());
  auto* gear = object->GetComponent<GearRoot>();
  if (!gear) {
    LogError("기어 컴포넌트를 찾을 수 없습니다: {0}", gearData.addr_key);
    object->Destroy();
    co_return;
  }

  gear->Init(gearData);
  myGear_[row->gear_idx].emplace_back(gear);
  ApplyGearSpecificSettings(*gear, skillType, *row, targetLevel);
}

std::string GameManager::GetAddrKey(const GearData& data) const {
  const auto* const skills = std::ranges::find(kGearSkillMapping, data.type, &GearSkills::gear);
  const bool isUpgraded = skills != kGearSkillMapping.end() && IsHaveSkill(skills->upgradeSkill);
  return isUpgraded ? data.addr_key + "_Upgrade_A" : data.addr_key;
}

void GameManager::ApplyGearSpecificSettings(GearRoot& gear, E_SkillType skillType, const SkillData& data,
                                            int targetLevel) {
  const int level = targetLevel == kLevelFromCards ? GetSkillLevel(data.index) : targetLevel;
  GameObject& object = gear.Object();
  switch (skillType) {
    case E_SkillType::Saw_Add:
      if (IsSlot(level)) object.SetPosition({SlotX(level), GetConveyorY()});
      break;
    case E_SkillType::Drone_Add:
      object.SetPosition({0, 5});
      object.RequireComponent<Drone>().StartAnimation();
      break;
    case E_SkillType::Slicer_Add:
      PlaceSlicer(object, level);
      break;
    case E_SkillType::PressMachine_Add:
      object.SetPosition({0, 4.25F});
      break;
    case E_SkillType::UFO_Add:
      object.SetPosition({7, 4});
      break;
    case E_SkillType::Bomb_Add:
      object.SetPosition({2, -2});
      break;
    case E_SkillType::Hand_Add:
      if (Camera::Main()) {
        const int hands = static_cast<int>(GetGearList(data.gear_idx).size());
        object.RequireComponent<Hand>().SetOriginalPosition({SlotX(hands), kHandY});
      }
      break;
    default:
      break;
  }
}

// A first upgrade replaces every gear of its kind with one in the new look, each in the place of its forerunner.
void GameManager::CheckChangeGear(const SkillData& data) {
  const auto* const skills = std::ranges::find(kGearSkillMapping, data.skill_type, &GearSkills::upgradeSkill);
  if (skills == kGearSkillMapping.end()) return;

  int level = skills->gear == E_GearType::Saw ? 0 : 1;
  for (const Handle<GearRoot>& gear : std::exchange(myGear_[data.gear_idx], {})) {
    gear->Object().SetActive(false);
    AddGear(skills->addSkill, level++);
  }
}

}  // namespace scrapline
