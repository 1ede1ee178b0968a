/*
 * Start finds the image and its material, or logs an error and disables the component; Update then
 * turns the elapsed time into a texture offset. Before Start the setters change only the fields,
 * and Start applies the tiling.
 */
#include "shell/effects/tile_component.h"

#include "base/log.h"
#include "engine/tasks/time.h"

namespace scrapline {
namespace {

// The picture moves against its offset.
Vec2 OffsetDirection(TileComponent::MoveDir direction) {
  using enum TileComponent::MoveDir;
  // LeftTop_To_RightBottom gives {-1, 1}, and the picture goes right and down.
  const bool fromLeft = direction == LeftTop_To_RightBottom || direction == LeftBottom_To_RightTop;
  const bool fromTop = direction == LeftTop_To_RightBottom || direction == RightTop_To_LeftBottom;
  return {fromLeft ? -1.0F : 1.0F, fromTop ? 1.0F : -1.0F};
}

}  // namespace

void TileComponent::Start() {
  targetImg = Object().GetComponent<Image>();
  if (!targetImg) {
    LogError("[TileComponent] Image component not found on {}", Object().Name());
    return SetEnabled(false);
  }
  mat = targetImg->material;
  if (!mat) {
    LogError("[TileComponent] Material is null on {}", Object().Name());
    return SetEnabled(false);
  }
  mat->textureOffset = {};
  mat->tiling = tiling;
}

void TileComponent::Update() {
  if (!isPlaying || !targetImg || !mat) return;
  currentTime += Time::RealDelta();
  // Derived from the total time, so zeroing currentTime is enough to start over; 5 seconds at 0.1
  // put each axis 0.5 from zero.
  mat->textureOffset = OffsetDirection(direction) * (currentTime * moveSpeed);
}

void TileComponent::SetTiling(float x, float y) {
  tiling = {x, y};
  if (mat) mat->tiling = tiling;
}

void TileComponent::ResetOffset() {
  currentTime = 0;
  if (mat) mat->textureOffset = {};
}

void TileComponent::OnDestroy() {
  // Both calls write through mat, so they come before its release.
  ResetOffset();
  SetTiling(1, 1);
  mat.reset();
}

}  // namespace scrapline
