// The parts of the HUD that come and go. Each starts inactive, and plays when it is activated.
#pragma once

namespace scrapline {

class UI_InGame;

void AddWaveAlert(UI_InGame& hud);
void AddBurnWarning(UI_InGame& hud);
void AddUpgradeToast(UI_InGame& hud);

}  // namespace scrapline
