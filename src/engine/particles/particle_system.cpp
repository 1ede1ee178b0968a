/*
 * Emits, moves and draws short-lived particles. Play only sets flags; Update then moves the living
 * particles, runs the burst and the stream, and may deactivate the object once all is over. New
 * particles come from Conceive and pass through Emit, which keeps to the capacity. Conceive and
 * Draw must agree on the space that positions are in: the object's when particles follow it, the
 * world's otherwise.
 */
#include "engine/particles/particle_system.h"

#include <utility>

#include "base/random.h"
#include "engine/scene/game_object.h"

namespace scrapline {
namespace {

constexpr Vec2 kGravity{0, -9.81F};

float Pick(RandomRange range) { return Random::Cosmetic().Range(range.min, range.max); }

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings, int order) : settings(std::move(settings)) {
  sortingOrder = order;
}

void ParticleSystem::Play() {
  // Living particles are kept, so playing again adds to what is still in the air.
  isEmitting_ = isBurstDue_ = hasRun_ = true;
  loopTime_ = owed_ = 0;
}

void ParticleSystem::Emit(int count) {
  // The count turns negative if the capacity was lowered below the number living; the loop then
  // does nothing.
  count = std::min(count, settings.capacity - static_cast<int>(particles_.size()));
  for (int i = 0; i < count; ++i) Emit(Conceive());
}

void ParticleSystem::Emit(const Particle& particle) {
  hasRun_ = true;
  // A lifetime of 0 must not get in, since AddQuad divides by it.
  if (static_cast<int>(particles_.size()) < settings.capacity && particle.lifetime > 0) particles_.push_back(particle);
}

Particle ParticleSystem::Conceive() const {
  Random& random = Random::Cosmetic();
  // Particles that follow the object are left in its space, and Draw applies the transform. The
  // others get it once, here, and Draw uses the identity.
  const Affine space = settings.followsObject ? Affine{} : Object().ToWorld();
  const Vec2 inDisc = random.InsideUnitCircle() * settings.radius;
  const Vec2 inBox = settings.box * Vec2{random.Range(-0.5F, 0.5F), random.Range(-0.5F, 0.5F)};
  const Vec2 direction = Vec2::FromAngle(Pick(settings.direction));
  return {.position = space.Point(inDisc + inBox),
          .velocity = space.Vector(direction * Pick(settings.speed)),
          .size = Pick(settings.size) * space.xAxis.Length(),
          .lifetime = Pick(settings.lifetime),
          .color = settings.colors.empty() ? kWhite : random.Pick(settings.colors),
          .rotation = Pick(settings.rotation),
          .spin = Pick(settings.spin),
          .sprite = static_cast<std::size_t>(random.Int(0, static_cast<int>(settings.sprites.size())))};
}

void ParticleSystem::OnEnable() {
  if (settings.playsOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  Stop();
  Clear();
  // Otherwise a system that is enabled again without playing would count as done and deactivate
  // its object in the first update.
  hasRun_ = false;
}

void ParticleSystem::Update() {
  const float seconds = Time::Delta(settings.timing);
  // Before the emission, so that a new particle is first drawn where it was born, at age 0.
  Move(seconds);
  if (isEmitting_) RunEmission(seconds);
  // hasRun_ keeps a system that is still waiting for Play from switching itself off. The search
  // through the children comes last because the cheaper tests usually settle it.
  if (settings.deactivatesWhenDone && hasRun_ && !IsPlaying() && !IsAnyPlayingBelow()) Object().SetActive(false);
}

void ParticleSystem::Move(float seconds) {
  if (particles_.empty()) return;
  const Vec2 gained = (kGravity * settings.gravityScale + settings.acceleration) * seconds;
  // Exponential, so that the loss does not depend on the frame rate: two steps of 0.05 s keep as
  // much speed as one of 0.1 s, about 82% at a drag of 2.
  const float kept = std::exp(-settings.drag * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + gained) * kept;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::RunEmission(float seconds) {
  if (std::exchange(isBurstDue_, false)) Emit(settings.burst);
  const auto duration = static_cast<float>(settings.duration.count());
  // Without a loop, the last step counts only up to the end: with a duration of 1 s, 0.9 s gone
  // and a step of 0.25 s, the stream runs for 0.1 s.
  owed_ += settings.perSecond * (settings.loops ? seconds : std::min(seconds, duration - loopTime_));
  Emit(static_cast<int>(owed_));
  // Only the fraction is carried over: 30 per second at 60 updates per second gives one particle
  // every other update. Whole particles that the capacity turned away are not made up for.
  owed_ -= std::floor(owed_);

  loopTime_ += seconds;
  // With no duration this is passed in the first update: a system that does not loop stops after
  // its burst, and one that loops streams on without another.
  if (loopTime_ < duration) return;
  isEmitting_ = settings.loops;
  isBurstDue_ = duration > 0;
  // The overshoot goes into the next loop, so that loops keep time. A step longer than several
  // loops still brings a single burst.
  loopTime_ = duration > 0 ? std::fmod(loopTime_, duration) : 0;
}

bool ParticleSystem::IsAnyPlayingBelow() const {
  return Object().FindComponentInChildren<ParticleSystem>(
             false, [](const ParticleSystem& system) { return system.IsPlaying(); }) != nullptr;
}

void ParticleSystem::Draw(DrawList& list) {
  const Affine toWorld = settings.followsObject ? Object().ToWorld() : Affine{};
  Mesh& mesh = list.ScratchMesh();
  // The sprite whose texture coordinates `uv` holds; none has none.
  const Sprite* uvOf = nullptr;
  Rect uv;
  for (const Particle& particle : particles_) {
    const Sprite* sprite =
        particle.sprite < settings.sprites.size() ? settings.sprites[particle.sprite].get() : nullptr;
    // A batch lasts as long as the texture stays the same. Particles keep their order of birth, so
    // sprites from different textures, mixed at random, cost many batches.
    if (mesh.texture.get() != (sprite ? sprite->texture.get() : nullptr)) {
      list.Add(mesh, toWorld, kWhite, settings.blend);
      mesh.Clear();
      if (sprite) mesh.texture = sprite->texture;
    }
    if (sprite != uvOf) {
      uvOf = sprite;
      uv = sprite ? sprite->Uv() : Rect{};
    }
    AddQuad(particle, sprite, uv, mesh);
  }
  // The loop adds a batch only when the texture changes, so the last one is still to be added.
  list.Add(mesh, toWorld, kWhite, settings.blend);
}

void ParticleSystem::AddQuad(const Particle& particle, const Sprite* sprite, const Rect& uv, Mesh& mesh) const {
  const float life = particle.age / particle.lifetime;
  const float width = particle.size * settings.sizeOverLife.At(life);
  const float height = sprite ? width * sprite->size.y / sprite->size.x : width;
  // Facing the velocity overrides both the rotation at birth and the spin.
  const float rotation = settings.facesVelocity ? particle.velocity.Angle() : particle.rotation;
  const Affine place = Affine::Place(particle.position, rotation, {width, height});
  const Color color = particle.color * settings.colorOverLife.At(life);

  // Each corner is placed once, rather than once for each of the two triangles that share it.
  const Rect square = Rect::Around({}, {1, 1});
  mesh.AddQuad({place.Point(square.min), uv.min, color},
               {place.Point({square.min.x, square.max.y}), {uv.min.x, uv.max.y}, color},
               {place.Point(square.max), uv.max, color},
               {place.Point({square.max.x, square.min.y}), {uv.max.x, uv.min.y}, color});
}

}  // namespace scrapline
