#pragma once

#include "platform/services/built_in/service_screens.h"

namespace scrapline {

class GameObject;

// Lets the player pick one of the local accounts, or cancel. It answers once, and goes.
void BuildAccountChooser(GameObject& root, const std::vector<std::string>& accounts, ServiceScreens::OnChosen onChosen);

}  // namespace scrapline
