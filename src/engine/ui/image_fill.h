#pragma once

#include <vector>

#include "engine/drawing/mesh.h"

namespace scrapline {

// How a picture is uncovered as its fill amount grows. The two round ones start at the top.
enum class FillMethod { None, LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, CounterClockwise };

// Keeps of the triangles only what lies in the first `amount` (0 to 1) of `area`.
void CutToFill(std::vector<Vertex>& triangles, Rect area, FillMethod method, float amount);

}  // namespace scrapline
