#pragma once

#include <vector>

#include "base/seconds.h"
#include "engine/tasks/signal.h"
#include "engine/tasks/time.h"
#include "engine/ui/graphic.h"

namespace scrapline {

// Sprites that scatter from its object's position and then fly, one after another, to the attractor. Without an
// attractor they fall and fade. Arrivals may pay out rewards, so their times depend on no random draw, and a burst
// that is hidden stands still and loses none of them.
class UiParticleBurst : public Graphic {
 public:
  UiParticleBurst() { raycastTarget = false; }

  // Emits `count` particles, in addition to any that are still under way.
  void Play();
  // Drops the particles without their events.
  void Stop();
  bool IsPlaying() const { return !particles_.empty(); }
  int InFlight() const { return static_cast<int>(particles_.size()); }

  bool StaysInRect() const override { return false; }
  void Draw(DrawList& list, float alpha) override;

  SpriteRef sprite;
  int count = 10;
  float startSize = 64;  // the sprite's longer side
  float scatterRadius = 150;
  Seconds lifetime = 700ms;       // of the first particle
  Seconds arrivalSpread = 400ms;  // from the first arrival to the last
  Timing timing = Timing::Game;
  Handle<GameObject> attractor;  // followed as it moves

  Signal<> particleFinished;
  // After the last `particleFinished`; in the next frame for a burst of no particles.
  Signal<> lastParticleFinished;

 protected:
  void Update() override;

 private:
  struct Particle {
    Vec2 scatter;
    float spin = 0;  // degrees, over its life
    float lifetime = 0;
    float age = 0;
  };

  void AddToMesh(const Particle& particle, Vec2 target, Mesh& mesh) const;

  std::vector<Particle> particles_;
  bool endIsDue_ = false;
};

}  // namespace scrapline
