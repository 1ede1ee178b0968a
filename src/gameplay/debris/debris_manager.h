#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/scene/singleton.h"
#include "engine/tasks/task.h"

namespace scrapline {

// Throws the shards that fly from a cut, in the colours of what was cut. Each burst borrows a particle system from a
// pool that grows to 30; beyond that, bursts are dropped with a warning.
class DebrisManager : public Singleton<DebrisManager> {
 public:
  // A burst has 4 to 12 shards, in a fan around `normal`, and takes on half of `velocity`.
  void CreateDebrisBurst(Vec2 position, const std::vector<Color>& colors, Vec2 normal, Vec2 velocity, int debrisCount);
  void CreateDebrisEffectFromSprite(Vec2 position, const SpriteRef& sprite, Vec2 normal, Vec2 velocity,
                                    int debrisCount);

  // These three fan upward.
  void CreateDebrisEffectFromSprite(Vec2 position, const SpriteRef& sprite, int debrisCount);
  void CreateDebrisEffectWithColors(Vec2 position, const std::vector<Color>& colors, int debrisCount);
  void CreateDebrisEffect(Vec2 position, Color baseColor, int debrisCount);

  // Ends every burst now; their systems are free at once.
  void ClearAllDebris();
  void ClearColorCache();
  // The ranges are (lowest, highest). The gravity holds only for systems that are made later.
  void SetDebrisSettings(float lifetime, Vec2 velocityRange, Vec2 scaleRange, float gravity);

  // Opaque white.
  static SpriteRef CreateRectangleTexture(int width, int height);

  // The picture of a shard; the standard one when none is set before the manager wakes.
  SpriteRef debrisMaterial;
  std::vector<SpriteRef> debrisTextures;

 protected:
  void Awake() override;

 private:
  struct Burst {
    Handle<ParticleSystem> system;
    Task<> pendingReturn;
  };

  struct CachedColors {
    std::weak_ptr<const Sprite> sprite;  // weak, so that the cache keeps no atlas of an earlier run alive
    std::vector<Color> colors;
  };

  static std::vector<SpriteRef> CreateDefaultDebrisTextures();
  ParticleSystem& CreateParticleSystem();
  // Empty when too many are active.
  Handle<ParticleSystem> GetPooledParticleSystem();
  Task<> ManageParticleLifetime(Handle<ParticleSystem> system);
  void ReturnToPool(Handle<ParticleSystem> system);
  Particle MakeShard(Vec2 position, Color color, Vec2 normal, Vec2 velocity) const;
  // Good until the next call.
  const std::vector<Color>& ColorsOf(const SpriteRef& sprite);

  float debrisLifetime_ = 0.75F;  // seconds
  Vec2 velocityRange_{4, 8};
  Vec2 sizeRange_{0.25F, 0.75F};
  float gravityModifier_ = 1.5F;
  std::deque<Handle<ParticleSystem>> particlePool_;
  std::vector<Burst> activeParticles_;
  std::vector<CachedColors> colorCache_;
};

}  // namespace scrapline
