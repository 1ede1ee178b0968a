#pragma once

#include <vector>

#include "engine/destructible/stamp_shape.h"

namespace scrapline {

// Every gear under its GearData key, with its "_Upgrade_A" look where it has one; and what gears take from the pool.
void RegisterGearTemplates();

// The gears' cut shapes, prepared. Preparing one takes milliseconds; while these are kept, every gear built with the
// same outline shares them, so that a projectile's first shot in a run does not stall its frame.
std::vector<StampShape> PrepareGearStamps();

}  // namespace scrapline
