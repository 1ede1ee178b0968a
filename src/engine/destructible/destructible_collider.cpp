#include "engine/destructible/destructible_collider.h"

#include <algorithm>

#include "base/work_profile.h"
#include "engine/destructible/destructible_sprite.h"
#include "engine/destructible/recent_covers.h"
#include "engine/scene/game_object.h"

namespace scrapline {
namespace {

const WorkKind kColliderWork("collider rebuilds");

// A pile of small objects must stay cheap; the few large ones need more pieces to show their bites.
constexpr float kUsualPieces = 5;
constexpr float kMostPieces = 14;
constexpr float kPiecesPerSquareUnit = 1;

// Uncut pictures come back with every object of their look, while a cut one is rarely seen twice; kept apart, the
// cut ones do not push the looks' covers out.
RecentCovers& Covers(bool isCut) {
  static RecentCovers uncut;
  static RecentCovers cut;
  return isCut ? cut : uncut;
}

}  // namespace

void DestructibleCollider::Awake() {
  sprite_ = Object().RequireComponent<DestructibleSprite>();
  sprite_->changed.Connect(this, [this] {
    isStale_ = true;
    if (!sprite_->IsCut()) FollowPixels();
  });
  FollowPixels();
}

void DestructibleCollider::FixedUpdate() {
  if (isStale_) FollowPixels();
}

void DestructibleCollider::FollowPixels() {
  const WorkSpan span(kColliderWork);
  isStale_ = false;
  const Affine toLocal = sprite_->CellsToLocal();
  const float cellSize = toLocal.xAxis.Length();
  float area = 0;
  for (const Region& island : sprite_->GetIslands())
    area += static_cast<float>(CellCount(island)) * cellSize * cellSize;
  const auto maxPieces = static_cast<std::size_t>(std::clamp(area * kPiecesPerSquareUnit, kUsualPieces, kMostPieces));

  const std::vector<Polygon>& cover =
      Covers(sprite_->IsCut()).CoverOf(sprite_->GetIslands(), maxPieces, tolerance / cellSize);
  std::vector<ConvexShape> shapes = TakeShapes();
  shapes.resize(cover.size());
  for (std::size_t i = 0; i < cover.size(); ++i) {
    shapes[i].corners.resize(cover[i].size());
    std::ranges::transform(cover[i], shapes[i].corners.begin(),
                           [&toLocal](Vec2 corner) { return toLocal.Point(corner); });
    shapes[i].radius = 0;
  }
  SetShapes(std::move(shapes));
}

}  // namespace scrapline
