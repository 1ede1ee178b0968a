#pragma once

namespace scrapline {

inline constexpr const char* kDestructibleObjectKey = "DestructibleObject";
inline constexpr const char* kGoldBarKey = "GoldBar";
inline constexpr const char* kSilverBarKey = "SilverBar";
inline constexpr const char* kDebrisKey = "Debris";

// Those, "Coin", and the effects of debris/effects.h.
void RegisterObjectTemplates();

}  // namespace scrapline
