#pragma once

#include <string>

#include "base/format.h"
#include "core/game_root.h"
#include "core/rules/balancing.h"

namespace scrapline {

// How far the player has brought a gear. One without a record is at level 0, with no chips.
struct GearProgress {
  // As it was before the last `chipsNotShown` chips, which are paid already and still fly to the gear's tile.
  explicit GearProgress(E_GearType type, int chipsNotShown = 0)
      : level(GameRoot::UDS().GetGearLevel(type)), chips(GameRoot::UDS().GetGearChipCount(type)) {
    // A chip adds one, or fills the level and starts the next at 0.
    for (; chipsNotShown > 0 && (chips > 0 || level > 0); --chipsNotShown) {
      if (chips > 0) {
        --chips;
      } else {
        chips = Balancing::GetGearLevelUpCost(--level) - 1;
      }
    }
    cost = Balancing::GetGearLevelUpCost(level);
  }

  float Share() const { return static_cast<float>(chips) / static_cast<float>(cost); }
  // Players count levels from 1.
  std::string LevelText() const { return Format("Lv.{0}", level + 1); }

  int level;
  int chips;
  int cost = 0;  // the chips that the next level takes
};

}  // namespace scrapline
