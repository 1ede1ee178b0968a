#pragma once

#include <functional>

#include "engine/tasks/signal.h"
#include "engine/tasks/task.h"
#include "gameplay/gears/gear_ranged.h"
#include "gameplay/objects/destructible_object.h"

namespace scrapline {

// A dish that slides in from the right and calls the saucer. Its attack delay counts from the saucer's last pass.
class UFOCaller : public GearRanged {
 public:
  void CheckUpgrade() override { RefreshAttackDelay(); }
  void Fire() override { CallSaucer(); }

 protected:
  void Start() override { Fire(); }

 private:
  Task<> CallSaucer();
  void Withdraw();
};

// The pooled saucer. It comes down over the middle of the belt, and in each pass beams up the nearest light object
// and pours out the experience that was left in it. The animator on its object drives it: "Show" must call StartVacuum
// once, and "Hide" StartHide.
class UFO : public Component {
 public:
  // `cb` is called after the last pass.
  Task<> StartMove(std::function<void()> cb);
  // One pass, which starts the next.
  Task<> StartVacuum();
  // Flies off and goes back to the pool.
  Task<> StartHide();

  // For the looks: an object has arrived.
  Signal<> gulped;

 protected:
  void Awake() override;

 private:
  ObjectRef FindTarget() const;
  Task<> BeamUp(ObjectRef target);
  Task<> PourExperience(Handle<DestructibleObject> swallowed);

  Handle<Animator> animator_;
  int vacuumCount_ = 0;
  int maxVacuumCount_ = 0;  // it makes one pass more than this
  std::function<void()> onVacuumEnd_;
};

}  // namespace scrapline
