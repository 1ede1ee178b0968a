#include "engine/destructible/recent_covers.h"

#include <algorithm>

#include "engine/destructible/convex_cover.h"

namespace scrapline {

const std::vector<Polygon>& RecentCovers::CoverOf(const std::vector<Region>& islands, std::size_t maxPieces,
                                                  float tolerance) {
  const auto known = std::find_if(entries_.rbegin(), entries_.rend(), [&](const Entry& entry) {
    return entry.maxPieces == maxPieces && entry.tolerance == tolerance && entry.islands == islands;
  });
  if (known != entries_.rend()) {
    std::rotate(std::prev(known.base()), known.base(), entries_.end());
    return entries_.back().pieces;
  }

  if (entries_.size() >= kKept) entries_.erase(entries_.begin());
  entries_.push_back({islands, maxPieces, tolerance, ConvexCover(islands, maxPieces, tolerance)});
  return entries_.back().pieces;
}

}  // namespace scrapline
