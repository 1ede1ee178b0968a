#pragma once

#include "engine/drawing/draw_list.h"

namespace scrapline {

// Fills `list` with what the main camera sees of the current world, for the current `Screen`. An exception in a
// drawable is logged, and the rest is drawn.
void DrawWorld(DrawList& list);

// The whole window as a picture. Makes a renderer for the purpose, so it is slow.
Bitmap TakeScreenshot();

}  // namespace scrapline
