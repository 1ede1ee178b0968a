// The run's pooled particle effects. Each plays when it is activated and goes back to the pool by itself.
#pragma once

#include <string_view>

#include "engine/scene/game_object.h"

namespace scrapline {

inline constexpr std::string_view kSawSparkEffect = "FX_SawSpark";
inline constexpr std::string_view kLaserHitEffect = "FX_Grinder_Drone";
inline constexpr std::string_view kHandSmokeEffect = "Fx_Hand_Smoke";
inline constexpr std::string_view kMachineSmokeEffect = "FX_Machine_Smoke";
inline constexpr std::string_view kBoomEffect = "FX_Boom";

void RegisterEffectTemplates();

// Takes the effect from the pool and plays it at that place. A failure is logged.
void ShowEffect(std::string_view key, Vec2 position, GameObject* parent = nullptr);

}  // namespace scrapline
