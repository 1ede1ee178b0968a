/*
 * Throws short bursts of coloured shards, using a pool of particle systems that are lent out and
 * taken back. The public effects all end in CreateDebrisBurst, which borrows a system, lists it as
 * active together with the task that will return it, and emits the shards. ReturnToPool is the one
 * way back, whether the wait runs out or ClearAllDebris cuts it short. Colours taken from sprites
 * are cached, since sampling a texture for each hit would repeat the same work.
 */
#include "gameplay/debris/debris_manager.h"

#include <algorithm>

#include "base/log.h"
#include "base/random.h"
#include "base/work_profile.h"
#include "engine/assets/asset_store.h"
#include "engine/tasks/waits.h"
#include "gameplay/debris/debris_colors.h"
#include "gameplay/run/layers.h"

namespace scrapline {
namespace {

const WorkKind kDebrisWork("debris");

constexpr std::size_t kPoolSize = 10;
// At most 30 systems at work: the 10 made in Awake and up to 20 made on demand.
constexpr std::size_t kMaxActiveSystems = 3 * kPoolSize;
constexpr Seconds kReturnMargin = 500ms;

constexpr int kMinParticlesPerBurst = 4;
constexpr int kMaxParticlesPerBurst = 12;
constexpr int kMaxLiveParticles = 10;
constexpr float kSpreadAngle = 100;   // degrees
constexpr float kBirthRadius = 0.2F;  // world units
constexpr Vec2 kUp{0, 1};

constexpr std::size_t MAX_CACHE_SIZE = 50;
constexpr int kSampleGridSize = 32;
constexpr int kColorsPerSprite = 3;

}  // namespace

void DebrisManager::Awake() {
  // A second manager removes its object and leaves before it registers or builds a pool, so the
  // first one stays in charge.
  if (GetInstance() && GetInstance().Get() != this) {
    Object().Destroy();
    return;
  }
  Singleton::Awake();
  // Must be settled before the pool is filled, because CreateParticleSystem puts this sprite into
  // the settings of each system.
  if (!debrisMaterial) debrisMaterial = FindSprite("Atlas_World", "Fx_Debris");
  if (debrisTextures.empty()) debrisTextures = CreateDefaultDebrisTextures();
  while (particlePool_.size() < kPoolSize) particlePool_.emplace_back(CreateParticleSystem());
}

void DebrisManager::CreateDebrisBurst(Vec2 position, const std::vector<Color>& colors, Vec2 normal, Vec2 velocity,
                                      int debrisCount) {
  const WorkSpan span(kDebrisWork);
  const Handle<ParticleSystem> system = GetPooledParticleSystem();
  if (!system) {
    LogWarning("DebrisManager : 사용 가능한 파티클 시스템이 없습니다.");
    return;
  }
  // The holder goes to the origin because MakeShard gives each shard its full position; an offset
  // here would be added to it.
  system->Object().SetPosition({});
  system->Object().SetActive(true);
  // The task is kept beside its system so that ClearAllDebris can cancel the return that is still
  // pending.
  activeParticles_.push_back({system, ManageParticleLifetime(system)});

  // A request for 2 shards gives 4, and one for 50 gives 12. Each shard picks and varies its own
  // colour, so one burst shows several shades.
  for (int i = 0; i < std::clamp(debrisCount, kMinParticlesPerBurst, kMaxParticlesPerBurst); ++i) {
    system->Emit(MakeShard(position, GetRealisticDebrisColor(Random::Cosmetic().Pick(colors)), normal, velocity));
  }
}

void DebrisManager::CreateDebrisEffectFromSprite(Vec2 position, const SpriteRef& sprite, Vec2 normal, Vec2 velocity,
                                                 int debrisCount) {
  const WorkSpan span(kDebrisWork);
  // The fallback when no colours can be had. GetRealisticDebrisColor turns white into stone and
  // earth, so the burst still looks like rubble. It is static so that the pointer below needs no
  // copy.
  static const std::vector<Color> kPlain{kWhite};
  const std::vector<Color>* colors = &kPlain;
  try {
    // Points into the cache. That holds for this call, since CreateDebrisBurst does not touch the
    // cache.
    colors = &ColorsOf(sprite);
  } catch (const std::exception& failure) {
    LogWarning("DebrisManager : 스프라이트 색상 추출 실패 - {}", failure.what());
  }
  CreateDebrisBurst(position, *colors, normal, velocity, debrisCount);
}

void DebrisManager::CreateDebrisEffectFromSprite(Vec2 position, const SpriteRef& sprite, int debrisCount) {
  CreateDebrisEffectFromSprite(position, sprite, kUp, {}, debrisCount);
}

void DebrisManager::CreateDebrisEffectWithColors(Vec2 position, const std::vector<Color>& colors, int debrisCount) {
  CreateDebrisBurst(position, colors, kUp, {}, debrisCount);
}

void DebrisManager::CreateDebrisEffect(Vec2 position, Color baseColor, int debrisCount) {
  CreateDebrisEffectWithColors(position, {baseColor}, debrisCount);
}

void DebrisManager::ClearAllDebris() {
  // Goes through a copy, because ReturnToPool erases from `activeParticles_` and would upset a
  // loop over the list itself.
  for (const Burst& burst : std::vector(activeParticles_)) {
    // Without this the wait would end later and return the system a second time, putting it into
    // the pool twice or cutting off a newer burst.
    burst.pendingReturn.Cancel();
    ReturnToPool(burst.system);
  }
}

void DebrisManager::ClearColorCache() {
  colorCache_.clear();
  LogInfo("DebrisManager : 색상 캐시가 정리되었습니다.");
}

// Both ranges hold the least value in x and the greatest in y, as MakeShard draws between them.
void DebrisManager::SetDebrisSettings(float lifetime, Vec2 velocityRange, Vec2 scaleRange, float gravity) {
  debrisLifetime_ = lifetime;
  velocityRange_ = velocityRange;
  sizeRange_ = scaleRange;
  gravityModifier_ = gravity;
  LogInfo("DebrisManager : 설정이 업데이트되었습니다. 새로운 파편부터 적용됩니다.");
}

SpriteRef DebrisManager::CreateRectangleTexture(int width, int height) {
  return Sprite::FromBitmap(fmt::format("DebrisTexture_{}x{}", width, height),
                            Bitmap(width, height, Rgba8::From(kWhite)));
}

std::vector<SpriteRef> DebrisManager::CreateDefaultDebrisTextures() {
  std::vector<SpriteRef> textures(6);
  textures.front() = CreateRectangleTexture(4, 4);
  return textures;
}

ParticleSystem& DebrisManager::CreateParticleSystem() {
  GameObject& holder = Object().AddChild("DebrisParticleSystem");
  // Idle systems stay inactive; CreateDebrisBurst wakes one when it is borrowed.
  holder.SetActive(false);
  holder.SetLayer(kEtcLayer);
  return holder.AddComponent<ParticleSystem>(
      ParticleSettings{.capacity = kMaxLiveParticles,
                       .playsOnEnable = false,
                       .lifetime = debrisLifetime_,
                       .size = {sizeRange_.x, sizeRange_.y},
                       .rotation = {0, 360},
                       .sprites = {debrisMaterial},
                       .gravityScale = gravityModifier_,
                       .acceleration = {0, -5},
                       .sizeOverLife = {{0, 0.4F}, {0.2F, 0.3F}, {0.25F, 0.3F}, {0.4F, 0.2F}},
                       .colorOverLife = {{0.6F, kWhite}, {1, kWhite.WithAlpha(0)}}},
      DrawOrder::kDebris);
}

// Takes from the front while ReturnToPool adds at the back, so the systems are used in turn. A new
// one is made only when the pool is empty and fewer than 30 are active. It joins the pool on its
// return, so the pool grows with demand. Past the limit the answer is null and the burst is
// dropped.
Handle<ParticleSystem> DebrisManager::GetPooledParticleSystem() {
  if (!particlePool_.empty()) {
    const Handle<ParticleSystem> longestIdle = particlePool_.front();
    particlePool_.pop_front();
    return longestIdle;
  }
  if (activeParticles_.size() < kMaxActiveSystems) {
    LogWarning("DebrisManager : 파티클 풀이 부족합니다. 새로 생성합니다.");
    return CreateParticleSystem();
  }
  LogWarning("DebrisManager : 활성 파티클이 너무 많습니다. 생성을 거부합니다.");
  return nullptr;
}

Task<> DebrisManager::ManageParticleLifetime(Handle<ParticleSystem> system) {
  try {
    // Shards live for `debrisLifetime_`, so the half second on top lets the last of them end
    // before the system is switched off. A lifetime of 1.2 s waits 1700 ms.
    co_await Delay(std::chrono::duration_cast<std::chrono::milliseconds>(Seconds(debrisLifetime_) + kReturnMargin));
    ReturnToPool(system);
  } catch (const std::exception& failure) {
    LogError("DebrisManager : 파티클 수명 관리 중 오류 발생 - {}", failure.what());
  }
}

void DebrisManager::ReturnToPool(Handle<ParticleSystem> system) {
  // Comes before the null test, so that the entry is taken off the list even if the system no
  // longer exists.
  std::erase_if(activeParticles_, [&system](const Burst& burst) { return burst.system == system; });
  if (!system) return;
  system->Object().SetActive(false);
  particlePool_.push_back(system);
}

Particle DebrisManager::MakeShard(Vec2 position, Color color, Vec2 normal, Vec2 velocity) const {
  Random& random = Random::Cosmetic();
  // A fan of 100 degrees around the normal, 50 to either side.
  const Vec2 direction = Vec2::FromAngle(normal.Angle() + random.Range(-kSpreadAngle / 2, kSpreadAngle / 2));
  const Vec2 launch = direction * random.Range(velocityRange_.x, velocityRange_.y);
  const Vec2 lift{0, random.Range(2, 4)};
  // Births are spread over a small disc so that the shards do not all start from one point. Half
  // of the given velocity carries over: {6, 0} adds {3, 0} to the launch and the lift, and the
  // lift points up whatever the normal is.
  return {.position = position + random.InsideUnitCircle() * kBirthRadius,
          .velocity = velocity / 2 + launch + lift,
          .size = random.Range(sizeRange_.x, sizeRange_.y),
          .lifetime = debrisLifetime_,
          .color = color,
          .rotation = random.Range(0, 360),
          .spin = random.Range(-90, 90)};
}

// Once the cache is full, each newcomer takes its first place.
const std::vector<Color>& DebrisManager::ColorsOf(const SpriteRef& sprite) {
  // Caught in CreateDebrisEffectFromSprite, which goes on with plain white.
  if (!sprite) throw std::invalid_argument("there is no sprite");
  // The cache holds its sprites weakly and so keeps none alive. Entries of sprites that are gone
  // are dropped first, which also frees places before the size is tested below.
  std::erase_if(colorCache_, [](const CachedColors& cached) { return cached.sprite.expired(); });
  for (const CachedColors& cached : colorCache_) {
    if (cached.sprite.lock() == sprite) return cached.colors;
  }

  // Gathered before the cache is touched, so a failure here leaves no half-filled entry behind.
  std::vector<Color> colors;
  for (const Rgba8 color : GetTopColorsFast(sprite, kSampleGridSize, kColorsPerSprite)) {
    colors.push_back(color.ToColor());
  }
  CachedColors& cached = colorCache_.size() < MAX_CACHE_SIZE ? colorCache_.emplace_back() : colorCache_.front();
  cached = {sprite, std::move(colors)};
  // The reference is good until the cache next changes, so callers should use it at once and not
  // keep it.
  return cached.colors;
}

}  // namespace scrapline
