// The parts that BuildGameScene puts together, and the little that their builders share.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/drawing/sprite_renderer.h"

namespace scrapline {

class GameManager;

// The chapter's sky, which a wide window's sides carry on, dimmed.
SpriteRef BackdropSky(int chapter);
// The sky, the skyline and the basement of that chapter.
void BuildBackdrop(GameObject& backdrop, int chapter);
void BuildFurnace(GameObject& furnace);
// The belt halves and the player, which it hands to the controller.
void BuildPlatform(GameObject& platform, GameManager& run);

void BuildBossWarning(GameObject& root);
void BuildDragHint(GameObject& root);

SpriteRef WorldSprite(std::string_view name);
// "<name>_0" and on.
std::vector<SpriteRef> WorldFrames(std::string_view name, int count);
// The frame to show at a time from 0 to 1.
const SpriteRef& FrameAt(const std::vector<SpriteRef>& frames, float time);

// A child named after its sprite.
SpriteRenderer& AddPicture(GameObject& parent, const SpriteRef& sprite, Vec2 position, int order = 0);
// Gives the object an animator that plays this one state without end.
AnimationState& AddLoop(GameObject& object, Seconds period, Timing timing = Timing::Game);

}  // namespace scrapline
