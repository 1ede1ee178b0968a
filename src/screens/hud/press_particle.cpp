#include "screens/hud/press_particle.h"

#include "core/game_root.h"
#include "engine/ui/ui_particle_burst.h"

namespace scrapline {

void PressParticle::Awake() { particle_ = Object().RequireComponent<UiParticleBurst>(); }

// The button hears of it from the player's data.
void PressParticle::OnAnyParticleFinished() const {
  const int count = particle_->count;
  GameRoot::UDS().AddPressChargePoint(count > 0 ? pressPoint_ / count : 0);
}

}  // namespace scrapline
