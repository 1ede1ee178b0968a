#pragma once

#include <vector>

#include "engine/physics/physics.h"
#include "engine/tasks/signal.h"
#include "engine/tasks/task.h"
#include "gameplay/gears/gear_ranged.h"
#include "gameplay/objects/destructible_object.h"

namespace scrapline {

class PressMachineParts;

// Two plates that clear the belt by force. A press goes through the states in turn:
//
//   Pressing   the plates close in, until the space between them is packed or empty; this has no time limit
//   Crushing   eight small hits, which add up to one full hit
//   Waiting    the plates draw back and slam together for a full hit, twice with the second upgrade
//   Restore    they return to the edges of the screen
//
// Objects that have landed are frozen in height while they are squeezed, so that none is squirted out. The machine
// works whatever the state of the run. Deactivating it ends the press and frees them.
class PressMacine : public GearRanged {
 public:
  // Does nothing unless the state is Stop.
  Task<> StartPress();
  E_PressState GetState() const { return state_; }

  void CheckUpgrade() override { RefreshAttackDelay(); }
  void Fire() override { StartPress(); }

  // For the looks: at each of the eight small hits, and as the plates meet.
  Signal<> crushed;
  Signal<> slammed;

  // Set by the template.
  Handle<PressMachineParts> left;
  Handle<PressMachineParts> right;

 protected:
  void FixedUpdate() override;
  void OnDisable() override;

 private:
  static constexpr double CHECK_INTERVAL = 0.25;  // seconds, like the next two
  static constexpr double CRUSH_INTERVAL = 0.25;
  static constexpr double DENSITY_CHECK_INTERVAL = 0.1;
  static constexpr int MAX_CRUSH_COUNT = 8;
  static constexpr float INCREMENTAL_MOVE_DISTANCE = 0.02F;

  static void FreeAllObjects();
  static void CheckTargetDeath(const DestructibleObject& target);

  Rect SpaceBetweenPlates() const;
  void UpdateProcessedObjects();
  // Whether the space is packed or empty: time to crush.
  bool CheckObjectsNotOverlapping() const;
  void CheckPressArea();
  void FreezeLandedObjects() const;
  void CheckAndMoveObjectsWithPress();

  void StartCrushing();
  void CheckCrushing();
  void CheckDensityAndMove();

  Task<> WaitAndPress();
  Task<> Slam();
  Task<> RestorePress();

  BigNumber FullDamage() const;
  void HitProcessedObjects(BigNumber dmg) const;
  static void ApplyDmgToTarget(DestructibleObject& target, BigNumber dmg);

  E_PressState state_ = E_PressState::Stop;
  ColliderList pressResults_;
  std::vector<ObjectRef> processedObjects_;  // what the last query found between the plates
  Task<> finalPress_;

  double physicsTime_ = 0;  // the clock of the next three
  double lastCheckTime_ = 0;
  double crushStartTime_ = 0;
  double lastDensityCheckTime_ = 0;
  int crushCount_ = 0;

  float previousPressY_ = 0;
  bool isTrackingY_ = false;
};

}  // namespace scrapline
