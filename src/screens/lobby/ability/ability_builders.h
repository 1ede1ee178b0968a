#pragma once

#include "engine/scene/game_object.h"

namespace scrapline {

// The ability tab, hidden.
GameObject& AddAbilityTab(GameObject& parent);

// "PopupGacha", "PopupAbilityView" and "PopupAbilityList".
void RegisterAbilityTemplates();

}  // namespace scrapline
