#pragma once

#include "engine/ui/placement.h"
#include "screens/lobby/welcome/welcome_pack_button.h"

namespace scrapline {

// "welcomePackBtn"; about 128 x 128 suits it.
WelcomePackButton& AddWelcomePackButton(GameObject& parent, const Placement& placement);

// "PopupWelcomPack".
void RegisterWelcomePackTemplates();

}  // namespace scrapline
