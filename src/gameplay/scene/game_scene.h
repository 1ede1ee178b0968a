#pragma once

namespace scrapline {

class GameManager;
class GameObject;

// Fills `root` with the world of a run: camera, backdrop, belt, player, furnace, pool and controller. The scene's
// builder then adds the HUD, and sets the controller's `ui` and its player's `hpBar`.
GameManager& BuildGameScene(GameObject& root);

// Everything that a run instantiates by key: objects, gears, effects, the boss warning and the drag hint.
void RegisterGameplayTemplates();

}  // namespace scrapline
