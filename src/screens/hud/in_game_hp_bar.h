#pragma once

#include "gameplay/run/run_screens.h"

namespace scrapline {

class Slider;

// The health bar that hangs under the player. It follows only while the run is playing.
class InGame_HpBar : public HealthBar {
 public:
  void UpdateInfo() override;
  void UpdatePos() const;

  Handle<Slider> hpProgress;

 private:
  void Start() override { UpdatePos(); }
  void LateUpdate() override;
};

}  // namespace scrapline
