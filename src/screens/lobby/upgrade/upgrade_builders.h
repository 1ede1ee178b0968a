#pragma once

#include "engine/scene/game_object.h"

namespace scrapline {

// The capsule machine's tab, hidden.
GameObject& AddUpgradeTab(GameObject& parent);
// "PopupUpgradeView".
void RegisterUpgradeTemplates();

}  // namespace scrapline
