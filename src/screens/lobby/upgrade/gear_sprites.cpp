/*
 * Collects gear pictures from an atlas in the order of Const::BASE_GEAR, and picks one from such a
 * list by name instead of by position.
 */
#include "screens/lobby/upgrade/gear_sprites.h"

#include <stdexcept>

#include "base/format.h"
#include "core/const.h"
#include "engine/assets/asset_store.h"

namespace scrapline {

std::vector<SpriteRef> BaseGearSprites(std::string_view atlas, std::string_view prefix) {
  std::vector<SpriteRef> sprites;
  for (const E_GearType type : Const::BASE_GEAR)
    sprites.push_back(FindSprite(atlas, Format("{0}{1}", prefix, EnumName(type))));
  return sprites;
}

SpriteRef SpriteOfGear(const std::vector<SpriteRef>& sprites, E_GearType type) {
  for (const SpriteRef& sprite : sprites) {
    // A partial match, so that pictures named with a prefix are found too.
    if (sprite->name.find(EnumName(type)) != std::string::npos) return sprite;
  }
  throw std::out_of_range(Format("no picture of the gear {0}", EnumName(type)));
}

}  // namespace scrapline
