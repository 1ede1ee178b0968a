// Bites and their debris.
#include <algorithm>

#include "base/log.h"
#include "engine/destructible/destructible_sprite.h"
#include "gameplay/debris/debris_colors.h"
#include "gameplay/debris/debris_manager.h"
#include "gameplay/gears/gear_root.h"
#include "gameplay/objects/destructible_object.h"
#include "shell/sound/sound_manager.h"

namespace scrapline {
namespace {

constexpr float kCutFloor = 0.15F;  // the share of its pixels below which an object is cut no more
constexpr Seconds DESTRUCT_COOLDOWN = 25ms;
constexpr float kCutVolume = 0.35F;

constexpr float kDebrisPerScale = 6;
constexpr int kMinDebris = 4;
constexpr int kMaxDebris = 12;
constexpr int kColorGridSize = 32;

}  // namespace

void DestructibleObject::TryDestruct(GearRoot& from, Vec2 hitPoint) {
  const float alphaRatio = d2dSprite_->AlphaRatio();
  if (alphaRatio < kCutFloor || GetHpRatio() > alphaRatio) return;
  if (!from.HasDestructible()) {
    LogError("{} : 해당 오브젝트 스탬프 설정되지 않음", Object().Name());
    return;
  }
  if (GetHpRatio() <= 0 || !TakeCutTurn(from)) return;

  d2dSprite_->Stamp(from.GetDestructibleShape(), StampMatrix(hitPoint));
  CreateDebrisEffect(hitPoint);
  SoundManager::Instance()->PlaySfxOneTime("sfx_saw_hit", kCutVolume);

  // One bite can take all that was left. Nothing could hit it again, and it would fall out with its rewards unpaid.
  if (d2dSprite_->AlphaCount() == 0) ApplyDmg(leftHp_, false, hitPoint);
}

// Each gear has a cooldown of its own. Only the running ones are kept.
bool DestructibleObject::TakeCutTurn(GearRoot& from) {
  auto& cuts = lastDestructTimeByFrom_;
  std::erase_if(cuts, [](const auto& cut) { return Seconds(Time::Now() - cut.second) >= DESTRUCT_COOLDOWN; });
  if (std::any_of(cuts.begin(), cuts.end(), [&from](const auto& cut) { return cut.first.Get() == &from; }))
    return false;
  cuts.emplace_back(from, Time::Now());
  return true;
}

Color DestructibleObject::GetSpriteMainColor() const {
  if (!d2dSprite_ || !d2dSprite_->Original()) return kWhite;
  return GetTopColorsFast(d2dSprite_->Original(), kColorGridSize, 1).front().ToColor();
}

void DestructibleObject::CreateDebrisEffect(Vec2 hitPoint) const {
  // The scale counts as a vector of three, with a depth of 1.
  const float scale = std::sqrt(Object().LocalScale().LengthSquared() + 1);
  const int count = std::clamp(static_cast<int>(std::nearbyint(scale * kDebrisPerScale)), kMinDebris, kMaxDebris);
  if (const SpriteRef& sprite = d2dSprite_->Original()) {
    DebrisManager::Instance()->CreateDebrisEffectFromSprite(hitPoint, sprite, count);
  } else {
    DebrisManager::Instance()->CreateDebrisEffect(hitPoint, GetSpriteMainColor(), count);
  }
}

}  // namespace scrapline
