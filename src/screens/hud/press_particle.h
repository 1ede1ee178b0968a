#pragma once

#include "engine/scene/component.h"

namespace scrapline {

class UiParticleBurst;

// Press charge on its way to the press button. Each particle of the burst on its object pays its share on arrival;
// what does not divide evenly is lost. At the end of a run what is still under way is paid at once, so that the run's
// save holds it.
class PressParticle : public Component {
 public:
  static constexpr const char* kKey = "Particle_PressPoint";

  void SetPoint(int point) {
    pressPoint_ = point;
    isPaid_ = false;
  }
  UiParticleBurst& GetParticle() const { return *particle_; }
  void OnAnyParticleFinished() const;
  // Pays the shares of the particles still under way, which then pay nothing as they arrive.
  void PayInFlight();

 private:
  void Awake() override;
  int Share() const;

  Handle<UiParticleBurst> particle_;
  int pressPoint_ = 0;
  bool isPaid_ = false;
};

}  // namespace scrapline
