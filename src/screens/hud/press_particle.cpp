/*
 * Pays a charge into the player's data in even shares, one as each particle finishes or all those
 * still flying at once.
 */
#include "screens/hud/press_particle.h"

#include "core/game_root.h"
#include "engine/ui/ui_particle_burst.h"

namespace scrapline {

void PressParticle::Awake() { particle_ = Object().RequireComponent<UiParticleBurst>(); }

int PressParticle::Share() const {
  const int count = particle_->count;
  // 10 points over 4 particles give 2 each; no particles give 0.
  return count > 0 ? pressPoint_ / count : 0;
}

// The button hears of it from the player's data.
void PressParticle::OnAnyParticleFinished() const {
  if (!isPaid_) GameRoot::UDS().AddPressChargePoint(Share());
}

void PressParticle::PayInFlight() {
  if (isPaid_ || !Object().ActiveInHierarchy()) return;
  GameRoot::UDS().AddPressChargePoint(Share() * particle_->InFlight());
  isPaid_ = true;
}

}  // namespace scrapline
