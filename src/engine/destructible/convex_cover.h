// Turns a mask into a coarse collider. The cost of a physics step grows with the square of the pieces per object,
// so the cover spends a small budget on the deepest hollows and bridges the rest.
#pragma once

#include <vector>

#include "engine/destructible/cell_mask.h"
#include "engine/physics/polygon.h"

namespace scrapline {

// Convex pieces, in cell units, that cover the islands. Hollows of less than `tolerance` cells are bridged. There are
// at most `maxPieces` of them, unless there are more islands than that: each island gets at least one.
std::vector<Polygon> ConvexCover(const std::vector<Region>& islands, std::size_t maxPieces, float tolerance);
// The same, written over `pieces`, whose memory it reuses.
void ConvexCover(const std::vector<Region>& islands, std::size_t maxPieces, float tolerance,
                 std::vector<Polygon>& pieces);

}  // namespace scrapline
