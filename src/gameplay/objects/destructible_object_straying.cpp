// Coming back into sight. The walls stand beyond the sides of the view, and the belt reaches under them, so a pile
// can push a thing out to where the player can neither see it nor take hold of it, while it still weighs on the belt.
#include "engine/drawing/camera.h"
#include "gameplay/objects/destructible_object.h"
#include "gameplay/run/game_manager.h"

namespace scrapline {
namespace {

// Twice the belt's own pace, so that it wins against a pile that the other half pushes outward.
constexpr float kHomingSpeed = 2;  // units per second

}  // namespace

// Whatever sticks out past a side is walked back in, unless it is wider than the view.
void DestructibleObject::ComeBackIntoView() {
  if (isDragging_ || !rb_ || !sr_ || !rb_->IsSimulated() || rb_->type != BodyType::Dynamic || !Run().IsPlaying())
    return;
  const Rect view = Camera::MainView();
  if (sr_->Bounds().min.x >= view.min.x && sr_->Bounds().max.x <= view.max.x) return;  // spares the colliders

  const Rect box = GetCombinedBounds(Object().Position());
  const bool pastLeft = box.min.x < view.min.x;
  const bool pastRight = box.max.x > view.max.x;
  if (pastLeft == pastRight) return;
  Vec2& velocity = rb_->velocity;
  velocity.x = pastLeft ? std::max(velocity.x, kHomingSpeed) : std::min(velocity.x, -kHomingSpeed);
}

}  // namespace scrapline
