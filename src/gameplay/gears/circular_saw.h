#pragma once

#include "engine/tasks/task.h"
#include "gameplay/gears/saw_root.h"

namespace scrapline {

// The saw that sits in the belt. Its first upgrade makes it faster, its second bigger. What of it lies below the
// belt is hidden inside it, however big it grows, as long as it rides on the belt.
class CircularSaw : public SawRoot {
 public:
  void CheckUpgrade() override;

 protected:
  void Attack(UnitRoot& target, Vec2 hitPoint) override;
  void LateUpdate() override;

 private:
  // Plays the sound and waits out the gap after it; not to be started again within the gap.
  Task<> PlayWheelSfx();

  bool isWait_ = false;  // for the gap after a wheel sound
};

}  // namespace scrapline
