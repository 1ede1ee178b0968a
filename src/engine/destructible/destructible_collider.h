#pragma once

#include "engine/physics/collider.h"

namespace scrapline {

// A coarse collider that follows the object's DestructibleSprite: at once when the sprite is rebuilt, and after cuts
// once before the next physics step, however many there were.
class DestructibleCollider : public Collider {
 public:
  // Hollows shallower than this, in the object's units, are bridged.
  float tolerance = 0.07F;

 protected:
  void Awake() override;
  void FixedUpdate() override;

 private:
  void FollowPixels();

  Handle<class DestructibleSprite> sprite_;
  bool isStale_ = false;
};

}  // namespace scrapline
