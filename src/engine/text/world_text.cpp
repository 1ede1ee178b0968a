/*
 * Draws a text block at its object's place in the world, with canvas units scaled down or up to
 * world units.
 */
#include "engine/text/world_text.h"

#include "engine/drawing/screen.h"
#include "engine/scene/game_object.h"

namespace scrapline {

WorldText::WorldText(std::string_view content, const TextStyle& style) {
  text.SetStyle(style);
  text.SetText(content);
}

void WorldText::Draw(DrawList& list) {
  text.Draw(list, Object().ToWorld() * Affine::Place({}, 0, Vec2{1, 1} * kWorldUnitsPerCanvasUnit));
}

}  // namespace scrapline
