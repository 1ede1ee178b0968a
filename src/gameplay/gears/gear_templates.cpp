/*
 * Registers the gear templates group by group, and builds the cut shapes from the stamp sprites
 * ahead of use.
 */
#include "gameplay/gears/gear_templates.h"

#include "gameplay/gears/templates/gear_kit.h"

namespace scrapline {

void RegisterGearTemplates() {
  RegisterSawTemplates();
  RegisterDroneTemplates();
  RegisterBombTemplates();
  RegisterPressTemplates();
  RegisterHandTemplate();
  RegisterUfoTemplates();
}

std::vector<StampShape> PrepareGearStamps() {
  std::vector<StampShape> shapes;
  for (const std::string_view sprite : kStampSprites) {
    shapes.push_back(StampShape::FromSprite(GearSprite(sprite)));
    // Prepares the element inside the vector, so the shapes handed back are the prepared ones.
    shapes.back().Prepare();
  }
  return shapes;
}

}  // namespace scrapline
