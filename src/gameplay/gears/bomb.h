#pragma once

#include "engine/tasks/task.h"
#include "gameplay/gears/gear_ranged.h"

namespace scrapline {

// Places a bomb when it starts, and after every attack delay. No level-up offers it, since its bombs are duds.
class BombCaller : public GearRanged {
 public:
  void CheckUpgrade() override { RefreshAttackDelay(); }
  void Fire() override;

 protected:
  void Start() override { Fire(); }
};

// A dud: it stays where it is placed until the scene ends, and harms nothing.
class Bomb : public Component {
 public:
  Task<> WaitAndExplode(Handle<BombCaller> /*caller*/) { co_return; }

 protected:
  void Awake() override;
};

}  // namespace scrapline
