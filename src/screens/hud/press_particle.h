#pragma once

#include "engine/scene/component.h"

namespace scrapline {

class UiParticleBurst;

// Press charge on its way to the press button. Each particle of the burst on its object pays its share on arrival;
// what does not divide evenly is lost.
class PressParticle : public Component {
 public:
  static constexpr const char* kKey = "Particle_PressPoint";

  void SetPoint(int point) { pressPoint_ = point; }
  UiParticleBurst& GetParticle() const { return *particle_; }
  void OnAnyParticleFinished() const;

 private:
  void Awake() override;

  Handle<UiParticleBurst> particle_;
  int pressPoint_ = 0;
};

}  // namespace scrapline
