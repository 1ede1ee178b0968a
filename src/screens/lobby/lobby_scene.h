#pragma once

#include "engine/scene/game_object.h"

namespace scrapline {

void BuildLobbyScene(GameObject& root);

// The popups and templates of the lobby's tabs.
void RegisterLobbyTemplates();

}  // namespace scrapline
