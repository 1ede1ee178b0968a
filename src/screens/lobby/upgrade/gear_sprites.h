#pragma once

#include <string_view>
#include <vector>

#include "data/enums.h"
#include "engine/drawing/sprite.h"

namespace scrapline {

// One picture for each base gear: those of the atlas that are named `prefix` and then the gear.
std::vector<SpriteRef> BaseGearSprites(std::string_view atlas, std::string_view prefix = {});

// The first one whose name contains the gear's. Throws when there is none.
SpriteRef SpriteOfGear(const std::vector<SpriteRef>& sprites, E_GearType type);

}  // namespace scrapline
