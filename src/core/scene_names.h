/*
 * Names the scenes and tells by name whether the game scene is current.
 */
#pragma once

#include "engine/scene/scene.h"

namespace scrapline {

inline constexpr const char* kLobbyScene = "LobbyScene";
inline constexpr const char* kInGameScene = "InGameScene";

inline bool IsInGameScene() { return Scene::Current().Name() == kInGameScene; }

}  // namespace scrapline
