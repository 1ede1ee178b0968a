#pragma once

#include "engine/scene/game_object.h"

namespace scrapline {

// The stage tab, hidden. The tables must be loaded.
GameObject& AddStageTab(GameObject& parent);

// "PopupMakeInfo".
void RegisterStageTemplates();

}  // namespace scrapline
