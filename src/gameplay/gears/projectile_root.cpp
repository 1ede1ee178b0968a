#include "gameplay/gears/projectile_root.h"

#include "gameplay/objects/unit_root.h"
#include "gameplay/run/layers.h"

namespace scrapline {

void ProjectileRoot::Awake() {
  GearMelee::Awake();
  GetSortingGroup().sortingOrder = DrawOrder::kProjectiles;
  // It hurts without shoving, which would ram its target into the belt.
  GetCollider().isTrigger = true;
  // It remembers the hits of its earlier flights, and with its launcher's delay would pass through the same target.
  if (!isPenetrate) SetForceDelay(0);
}

void ProjectileRoot::Attack(UnitRoot& target, Vec2 hitPoint) {
  target.OnHit(*this, hitPoint);
  if (isPenetrate) return;
  ShowHitEffect(hitPoint);
  Object().SetActive(false);
}

}  // namespace scrapline
