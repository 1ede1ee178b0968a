// The covers of the last few masks. Every object of one look starts from the same islands, and a cut that takes no
// whole cell leaves them as they were; the cover depends on nothing else, so it is worked out once for them all.
#pragma once

#include <vector>

#include "engine/destructible/cell_mask.h"
#include "engine/physics/polygon.h"

namespace scrapline {

class RecentCovers {
 public:
  static constexpr std::size_t kKept = 48;

  // What ConvexCover would answer, point for point. Good until the next call.
  const std::vector<Polygon>& CoverOf(const std::vector<Region>& islands, std::size_t maxPieces, float tolerance);

 private:
  struct Entry {
    std::vector<Region> islands;
    std::size_t maxPieces = 0;
    float tolerance = 0;
    std::vector<Polygon> pieces;
  };

  std::vector<Entry> entries_;  // the one used last at the back
};

}  // namespace scrapline
