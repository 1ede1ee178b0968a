#pragma once

namespace scrapline {

// "DestructibleObject", "GoldBar", "SilverBar", "Debris" and "Coin", and the effects of debris/effects.h.
void RegisterObjectTemplates();

}  // namespace scrapline
