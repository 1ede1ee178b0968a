#pragma once

#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace scrapline {

// The base of a component that looks at something again and again, on real time, from its start until it is destroyed
// and whether or not it is active. A check that throws ends the loop silently.
class RootChecker : public Component {
 public:
  void SetCheckDelay(float delay) { checkDelay = delay; }

  // An override does its work and then calls this, which schedules one more check.
  virtual void Check() { CheckLater(); }

  float checkDelay = 0.25F;  // seconds; 0 or less is every frame

 protected:
  void Start() override { CheckSilently(); }

 private:
  Task<> CheckLater();
  void CheckSilently();
};

}  // namespace scrapline
