#pragma once

#include <string_view>

#include "base/big_number.h"
#include "engine/scene/component.h"
#include "engine/tasks/signal.h"

namespace scrapline {

class Animator;
class HealthBar;
class RigidBody;

// The operator under the belt, and the run's health. Sunk to the dead line, it burns every two seconds.
// Its object carries a RigidBody and an Animator with the states below.
class Player : public Component {
 public:
  static constexpr const char* kIdle = "Idle";
  static constexpr const char* kDanger = "Danger";
  static constexpr const char* kWin = "Win";
  static constexpr const char* kDead = "Dead";

  Player();

  BigNumber GetMaxHp() const { return maxHp_; }
  BigNumber GetLeftHp() const { return leftHp_; }
  float GetHpRatio() const { return (leftHp_ / maxHp_).ToFloat(); }

  void AddHp(BigNumber addedHp);
  // One burn; the last one loses the run.
  void Hit();
  // The two ends of a run: it falls into the furnace, or cheers.
  void Die();
  void Celebrate();

  Handle<HealthBar> hpBar;
  // For its looks.
  Signal<> burned;
  Signal<> healed;

 private:
  void Awake() override;
  void Start() override;

  void CheckDanger();
  void GatherDanger();
  void PlayAnimSafe(std::string_view animName);

  Handle<Animator> animator_;
  Handle<RigidBody> rb_;
  BigNumber maxHp_;
  BigNumber leftHp_;
  bool isDangerous_ = false;
  double dangerStartTime_ = 0;
  double accumulatedDangerTime_ = 0;
};

}  // namespace scrapline
