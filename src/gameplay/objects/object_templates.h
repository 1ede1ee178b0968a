#pragma once

namespace scrapline {

// "DestructibleObject", "GoldBar", "SilverBar", "Debris" and "Coin".
void RegisterObjectTemplates();

}  // namespace scrapline
