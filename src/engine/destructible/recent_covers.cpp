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

  // The oldest entry makes room, and lends its memory to the new one.
  if (entries_.size() < kKept) {
    entries_.emplace_back();
  } else {
    std::rotate(entries_.begin(), entries_.begin() + 1, entries_.end());
  }
  Entry& entry = entries_.back();
  try {
    entry.islands = islands;
    entry.maxPieces = maxPieces;
    entry.tolerance = tolerance;
    ConvexCover(islands, maxPieces, tolerance, entry.pieces);
  } catch (...) {
    // Half made, it would answer for these islands with another cover.
    entries_.pop_back();
    throw;
  }
  return entry.pieces;
}

}  // namespace scrapline
