/*
 * Finds a free place above the screen for a new object and drops a pooled one there. Random points
 * in a zone are tried until one has no falling object within its clearance. The tries are limited,
 * so a crowded zone cannot hold up the spawn.
 */
#include "gameplay/run/spawn_points.h"

#include <optional>

#include "base/log.h"
#include "base/random.h"
#include "engine/physics/physics.h"
#include "gameplay/objects/destructible_object.h"
#include "gameplay/run/layers.h"

namespace scrapline {
namespace {

struct SpawnZone {
  Rect area;
  float clearance;
  int tries;

  Vec2 RandomPoint() const {
    return {Random::Play().Range(area.min.x, area.max.x), Random::Play().Range(area.min.y, area.max.y)};
  }

  std::optional<Vec2> FindClearPoint() const {
    for (int attempt = 0; attempt < tries; ++attempt) {
      if (const Vec2 point = RandomPoint(); IsPositionClear(point, clearance)) return point;
    }
    return std::nullopt;
  }
};

constexpr SpawnZone kScrapZone{.area = {{-4, 14}, {4, 16}}, .clearance = 1, .tries = 50};
// Higher and narrower than the scrap zone, with more room around the point. If all tries fail, the
// boss enters at the centre, (0, 28).
constexpr SpawnZone kBossZone{.area = {{-2, 26}, {2, 30}}, .clearance = 1.5F, .tries = 30};

}  // namespace

bool IsPositionClear(Vec2 position, float checkRadius) {
  return !Physics::OverlapCircle(position, checkRadius, {.layers = {kEnemyLayer}});
}

Vec2 FindNonOverlappingPosition() {
  if (const auto point = kScrapZone.FindClearPoint()) return *point;
  LogWarning("GameManager: 겹치지 않는 위치를 찾지 못했습니다. 기본 위치를 사용합니다.");
  return kScrapZone.RandomPoint();
}

Vec2 FindNonOverlappingPositionForLastObject() {
  if (const auto point = kBossZone.FindClearPoint()) return *point;
  LogWarning("GameManager: 마지막 오브젝트를 위한 겹치지 않는 위치를 찾지 못했습니다. 기본 위치를 사용합니다.");
  return kBossZone.area.Center();
}

DestructibleObject& DropAt(GameObject& pooled, Vec2 position, const DestObjData& look) {
  // Moved while still inactive, so that it does not appear where it last lay. InitObject comes
  // last, and the callers read the mass right after it.
  pooled.SetPosition(position);
  pooled.SetActive(true);
  auto& object = pooled.RequireComponent<DestructibleObject>();
  object.InitObject(look);
  return object;
}

}  // namespace scrapline
