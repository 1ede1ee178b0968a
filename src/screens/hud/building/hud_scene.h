#pragma once

namespace scrapline {

class GameObject;

// Fills `root` with a run and its HUD.
void BuildRunWithHud(GameObject& root);

// What the HUD instantiates by key, its popups and those of the run's end included.
void RegisterHudTemplates();

}  // namespace scrapline
