#pragma once

#include "data/enums.h"

namespace scrapline {

// What the lobby asks before it unlocks a menu or a gear, or shows a red dot.
class Conditions {
 public:
  static bool Menu_IsUpgradeOpen() { return true; }
  // Once the first two stages are behind the player.
  static bool Menu_IsAbilityCardOpen();
  // Some owned card has the copies for its next level.
  static bool IsAvailableAbilityCardUpgrade();
  static bool IsGearUnlock(E_GearType) { return true; }
};

}  // namespace scrapline
