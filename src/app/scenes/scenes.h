#pragma once

#include "engine/scene/game_object.h"

namespace scrapline {

inline constexpr const char* kFirstScene = "SplashScene";

// Registers every layer's templates, and the scenes, in the current world.
void RegisterAllTemplates();

void BuildFirstScene(GameObject& root);

}  // namespace scrapline
