/*
 * Animates a burst of sprites without making an object for each. Play gives every particle a
 * direction, spin and lifetime, Update ages them and emits the events, and Draw derives each place
 * from the age and writes all the sprites into one mesh. No position is kept between frames, so
 * the events hang on Update alone.
 */
#include "engine/ui/ui_particle_burst.h"

#include <algorithm>

#include "base/random.h"
#include "engine/ui/raycast.h"

namespace scrapline {
namespace {

constexpr float kScatterSeconds = 0.35F;
constexpr float kGrowSeconds = 0.1F;
constexpr float kFlightSeconds = 0.45F;
constexpr float kNearestScatter = 0.35F;  // as a share of the radius
constexpr float kMaxSpin = 70;
constexpr float kSizeOnArrival = 0.6F;
constexpr float kFallDistance = 220;

float Squared(float value) { return value * value; }

}  // namespace

void UiParticleBurst::Play() {
  Random& random = Random::Cosmetic();
  for (int i = 0; i < count; ++i) {
    const Vec2 direction = Vec2::FromAngle(random.Range(0, 360));
    const float distance = scatterRadius * random.Range(kNearestScatter, 1);
    // Spaced evenly by index: with 10 particles, 700 ms and a spread of 400 ms, the fourth lives
    // 700 + 400 * 3 / 9 = 833 ms and the last 1100. The `max` keeps a burst of one from dividing
    // by zero.
    const Seconds life = lifetime + arrivalSpread * i / std::max(1, count - 1);
    particles_.push_back({direction * distance, random.Range(-kMaxSpin, kMaxSpin), static_cast<float>(life.count())});
  }
  endIsDue_ = true;
}

void UiParticleBurst::Stop() {
  particles_.clear();
  endIsDue_ = false;
}

void UiParticleBurst::Update() {
  for (Particle& particle : particles_) particle.age += Time::Delta(timing);
  // The finished ones are removed and counted before any event goes out, so a listener can call
  // Play or Stop without upsetting a loop over the particles.
  const std::size_t arrivals =
      std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  for (std::size_t i = 0; i < arrivals; ++i) particleFinished.Emit();
  if (particles_.empty() && std::exchange(endIsDue_, false)) lastParticleFinished.Emit();
}

void UiParticleBurst::AddToMesh(const Particle& particle, Vec2 target, Mesh& mesh) const {
  const float scattered = 1 - Squared(1 - Clamp01(particle.age / kScatterSeconds));
  const float takeOff = std::max(0.0F, particle.lifetime - kFlightSeconds);
  // Slow at first, then faster. A life of 0.7 s takes off at 0.25 s, before the scatter ends at
  // 0.35 s, so the Lerp below blends the two movements.
  const float flown = Squared(InverseLerp(takeOff, particle.lifetime, particle.age));
  const Vec2 end = attractor ? target : particle.scatter - Vec2{0, kFallDistance};
  const float size = startSize * Clamp01(particle.age / kGrowSeconds) * Lerp(1.0F, kSizeOnArrival, flown);
  const Affine place =
      Affine::Place(Lerp(particle.scatter * scattered, end, flown), particle.spin * particle.age / particle.lifetime);

  const std::size_t first = mesh.vertices.size();
  const Vec2 shape = sprite->size / std::max(sprite->size.x, sprite->size.y);
  mesh.AddSprite(*sprite, Rect::Around({}, shape * size), attractor ? color : color.WithAlpha(color.a * (1 - flown)));
  // The sprite was laid around the origin. Only its own vertices are moved, since earlier
  // particles share the mesh.
  for (Vertex& vertex : std::span(mesh.vertices).subspan(first)) vertex.position = place.Point(vertex.position);
}

void UiParticleBurst::Draw(DrawList& list, float alpha) {
  if (!sprite || particles_.empty()) return;
  const Vec2 target = attractor ? Transform().WorldToLocal(MiddleOf(*attractor)) : Vec2{};
  Mesh& mesh = list.ScratchMesh();
  for (const Particle& particle : particles_) AddToMesh(particle, target, mesh);
  list.Add(mesh, Object().ToWorld(), DrawTint(alpha));
}

}  // namespace scrapline
