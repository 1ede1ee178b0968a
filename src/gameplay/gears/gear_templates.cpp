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

}  // namespace scrapline
