#pragma once

#include "engine/destructible/destructible_sprite.h"

namespace scrapline {

// Divides the object's DestructibleSprite, on request, where cuts have parted it.
class DestructibleSplitter : public Component {
 public:
  // With two or more islands, and while enabled: the object keeps the largest, each other one becomes a new object
  // beside it, and the sprite raises `splitEnded`. A new object is made from this one's template, if it has one; gets
  // the same renderer, collider, mass and body; moves as that part did; and has its origin in the middle of its island.
  void TrySplit();

 private:
  DestructibleSprite& MakePiece(DestructibleSprite& whole, const Region& island) const;
  void CopyComponents(GameObject& piece) const;
};

}  // namespace scrapline
