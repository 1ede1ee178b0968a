#pragma once

#include <string>

#include "base/format.h"
#include "core/game_root.h"
#include "core/rules/balancing.h"

namespace scrapline {

// How far the player has brought a gear. One without a record is at level 0, with no chips.
struct GearProgress {
  explicit GearProgress(E_GearType type)
      : level(GameRoot::UDS().GetGearLevel(type)),
        chips(GameRoot::UDS().GetGearChipCount(type)),
        cost(Balancing::GetGearLevelUpCost(level)) {}

  float Share() const { return static_cast<float>(chips) / static_cast<float>(cost); }
  // Players count levels from 1.
  std::string LevelText() const { return Format("Lv.{0}", level + 1); }

  int level;
  int chips;
  int cost;  // the chips that the next level takes
};

}  // namespace scrapline
