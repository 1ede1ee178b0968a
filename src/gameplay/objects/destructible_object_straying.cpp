// Coming back into sight. The walls stand beyond the sides of the view, and the belt reaches under them, so a pile
// can push a thing out to where the player can neither see it nor take hold of it, while it still weighs on the belt.
#include "engine/drawing/camera.h"
#include "gameplay/objects/destructible_object.h"
#include "gameplay/run/game_manager.h"

namespace scrapline {
namespace {

// Twice the belt's own pace, so that it wins against a pile that the other half pushes outward.
constexpr float kHomingSpeed = 2;  // units per second
// The press's plates stand over the outer half unit of each side while they rest, and stop nothing there, so a thing
// that lay under one would show through it.
constexpr float kPostWidth = 0.5F;

}  // namespace

// Whatever sticks out past a side, or into a post, is walked back in, unless it is wider than the room between.
void DestructibleObject::ComeBackIntoView() {
  if (isDragging_ || !rb_ || !sr_ || !rb_->IsSimulated() || rb_->type != BodyType::Dynamic || !Run().IsPlaying())
    return;
  const Rect view = Camera::MainView();
  const float left = view.min.x + kPostWidth;
  const float right = view.max.x - kPostWidth;
  const Rect shown = sr_->Bounds();
  if (shown.min.x >= left && shown.max.x <= right) return;  // spares the colliders

  const Rect box = GetCombinedBounds(Object().Position());
  const bool pastLeft = box.min.x < left;
  const bool pastRight = box.max.x > right;
  if (pastLeft == pastRight) return;
  Vec2& velocity = rb_->velocity;
  velocity.x = pastLeft ? std::max(velocity.x, kHomingSpeed) : std::min(velocity.x, -kHomingSpeed);
}

}  // namespace scrapline
