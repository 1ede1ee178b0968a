#pragma once

#include "engine/tasks/task.h"
#include "gameplay/gears/saw_root.h"

namespace scrapline {

// The saw that sits in the belt. Its first upgrade makes it faster, its second bigger.
class CircularSaw : public SawRoot {
 public:
  void CheckUpgrade() override;

 protected:
  void Attack(UnitRoot& target, Vec2 hitPoint) override;

 private:
  Task<> PlayWheelSfx();

  bool isWait_ = false;  // for the gap after a wheel sound
};

}  // namespace scrapline
