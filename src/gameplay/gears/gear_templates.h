#pragma once

namespace scrapline {

// Every gear under its GearData key, with its "_Upgrade_A" look where it has one; and what gears take from the pool.
void RegisterGearTemplates();

}  // namespace scrapline
