#pragma once

#include <span>
#include <vector>

#include "base/seconds.h"
#include "engine/drawing/drawable.h"
#include "engine/particles/ramp.h"
#include "engine/tasks/time.h"

namespace scrapline {

// Each particle draws its own value.
struct RandomRange {
  RandomRange(float fixed = 0) : min(fixed), max(fixed) {}
  RandomRange(float min, float max) : min(min), max(max) {}

  float min;
  float max;
};

// Lengths are world units, angles degrees and times seconds.
struct ParticleSettings {
  // --- Emission

  int burst = 0;        // particles at the start, and at the start of each loop
  float perSecond = 0;  // particles all through `duration`
  Seconds duration = 0s;
  bool loops = false;  // with no duration, the burst comes once and the stream never ends
  int capacity = 64;   // particles beyond this many living ones are not born
  bool playsOnEnable = true;
  // Deactivates the object, which returns it to its pool, when this system and those below it have nothing left.
  bool deactivatesWhenDone = false;

  // --- Birth, turned and scaled with the object

  float radius = 0;  // of the disc that they are born in
  Vec2 box;          // the size of a rectangle to be born in, added to that
  RandomRange direction{0, 360};
  RandomRange speed;
  RandomRange lifetime = 1;
  RandomRange size = 1;  // the width; the height keeps the sprite's proportions
  RandomRange rotation;
  RandomRange spin;
  std::vector<Color> colors{};       // one is picked; none is white
  std::vector<SpriteRef> sprites{};  // one is picked; none is a plain square

  // --- Life

  float gravityScale = 0;
  Vec2 acceleration;
  float drag = 0;  // the rate at which speed is lost, per second
  bool facesVelocity = false;
  bool followsObject = false;  // otherwise particles stay behind when the object moves
  Ramp<float> sizeOverLife{{0, 1}};
  Ramp<Color> colorOverLife{{0, kWhite}};
  Blend blend = Blend::Normal;
  Timing timing = Timing::Game;
};

struct Particle {
  Vec2 position;  // in the world, or in the object's space when particles follow it
  Vec2 velocity;
  float size = 1;
  float lifetime = 1;
  Color color;
  float rotation = 0;
  float spin = 0;
  float age = 0;
  std::size_t sprite = 0;  // an index into the settings' sprites
};

// Sparks, smoke and debris. They are only seen: they touch nothing, and draw on the cosmetic generator. Disabling the
// system removes its particles.
class ParticleSystem : public Drawable {
 public:
  ParticleSystem() = default;
  explicit ParticleSystem(ParticleSettings settings, int order = 0);

  // Starts the emission over. It begins with the next update, so the object may still be placed.
  void Play();
  // Ends the emission; living particles live on.
  void Stop() { isEmitting_ = false; }
  void Clear() { particles_.clear(); }
  // Whether it is emitting or has living particles.
  bool IsPlaying() const { return isEmitting_ || !particles_.empty(); }

  // Emits at once, whether or not the system is playing: by its settings, or exactly as given.
  void Emit(int count);
  void Emit(const Particle& particle);
  std::span<const Particle> Particles() const { return particles_; }

  void Draw(DrawList& list) override;

  ParticleSettings settings;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  Particle Conceive() const;
  void Move(float seconds);
  void RunEmission(float seconds);
  bool IsAnyPlayingBelow() const;
  void AddQuad(const Particle& particle, const Sprite* sprite, const Rect& uv, Mesh& mesh) const;

  std::vector<Particle> particles_;
  bool isEmitting_ = false;
  bool isBurstDue_ = false;
  bool hasRun_ = false;  // since it was enabled
  float loopTime_ = 0;
  float owed_ = 0;  // the fraction of a particle that the stream has yet to emit
};

}  // namespace scrapline
