/*
 * Holds a grid of solid cells, turns it into runs of neighbouring cells within a row, and parts
 * such runs into connected islands. SolidRegion lists the runs by rising row and column, and the
 * search for islands needs the rows in that order. Ends are exclusive: a run from 2 to 5 covers 3
 * cells.
 */
#include "engine/destructible/cell_mask.h"

#include <algorithm>
#include <numeric>

namespace scrapline {
namespace {

// For each run, the lowest index among the runs that it hangs together with; into `first`.
void FirstConnectedRuns(const Region& region, std::vector<std::size_t>& first) {
  first.resize(region.size());
  std::iota(first.begin(), first.end(), std::size_t{0});
  // Follows the links to the lowest run, and shortens the way for later searches by pointing the
  // runs it passes two links on.
  const auto root = [&first](std::size_t run) {
    while (first[run] != run) run = first[run] = first[first[run]];
    return run;
  };

  // Only moves forward, since the runs are sorted by row; it skips rows too low to touch the
  // current one.
  std::size_t rowBelow = 0;
  for (std::size_t run = 0; run < region.size(); ++run) {
    while (region[rowBelow].row < region[run].row - 1) ++rowBelow;
    for (std::size_t below = rowBelow; region[below].row < region[run].row; ++below) {
      // Columns must be shared: in neighbouring rows, 0 to 3 and 2 to 5 connect through column 2,
      // while 0 to 3 and 3 to 5 meet just at a corner and do not.
      if (region[below].begin >= region[run].end || region[run].begin >= region[below].end) continue;
      const std::size_t a = root(run);
      const std::size_t b = root(below);
      // The lower index becomes the root, which Islands relies on to meet an island's root before
      // its other runs.
      first[std::max(a, b)] = std::min(a, b);
    }
  }
  for (std::size_t run = 0; run < region.size(); ++run) first[run] = root(run);
}

}  // namespace

GridRect GridRect::ClippedTo(const GridRect& limit) const {
  return {std::max(minX, limit.minX), std::max(minY, limit.minY), std::min(endX, limit.endX),
          std::min(endY, limit.endY)};
}

GridRect GridRect::JoinedWith(const GridRect& other) const {
  // An empty rectangle is left out, since its corners could stretch the result.
  if (IsEmpty()) return other;
  if (other.IsEmpty()) return *this;
  return {std::min(minX, other.minX), std::min(minY, other.minY), std::max(endX, other.endX),
          std::max(endY, other.endY)};
}

int CellCount(const Region& region) {
  int count = 0;
  for (const CellRun& run : region) count += run.end - run.begin;
  return count;
}

GridRect BoundsOf(const Region& region) {
  GridRect bounds;
  for (const CellRun& run : region) bounds = bounds.JoinedWith({run.begin, run.row, run.end, run.row + 1});
  return bounds;
}

std::vector<Region> Islands(const Region& region) {
  std::vector<Region> islands;
  Islands(region, islands);
  return islands;
}

// `region` must not be one of `islands`, which are cleared before it is read for the last time.
void Islands(const Region& region, std::vector<Region>& islands) {
  // Kept, since every cut asks again.
  struct Island {
    std::size_t runs = 0;
    int cells = 0;
    std::size_t place = 0;  // in the answer
  };
  thread_local std::vector<std::size_t> first;
  thread_local std::vector<std::size_t> islandOfRun;
  thread_local std::vector<Island> found;
  thread_local std::vector<std::size_t> bySize;

  FirstConnectedRuns(region, first);
  islandOfRun.resize(region.size());
  found.clear();
  for (std::size_t run = 0; run < region.size(); ++run) {
    if (first[run] == run) {
      islandOfRun[run] = found.size();
      found.emplace_back();
    }
    Island& island = found[islandOfRun[first[run]]];
    ++island.runs;
    island.cells += region[run].end - region[run].begin;
  }

  // Largest first, and in the order found among those of one size; each island's list is made at its size.
  bySize.resize(found.size());
  std::iota(bySize.begin(), bySize.end(), std::size_t{0});
  std::sort(bySize.begin(), bySize.end(), [](std::size_t a, std::size_t b) {
    return found[a].cells != found[b].cells ? found[a].cells > found[b].cells : a < b;
  });
  islands.resize(found.size());
  for (std::size_t place = 0; place < bySize.size(); ++place) {
    Island& island = found[bySize[place]];
    island.place = place;
    islands[place].clear();
    islands[place].reserve(island.runs);
  }
  // Handed out in the region's order, so each island stays sorted by row and can be searched as a
  // region itself.
  for (std::size_t run = 0; run < region.size(); ++run) {
    islands[found[islandOfRun[first[run]]].place].push_back(region[run]);
  }
}

CellMask::CellMask(int width, int height)
    : width_(width), height_(height), cells_(static_cast<std::size_t>(width * height)) {}

void CellMask::Set(int x, int y, bool solid) {
  std::uint8_t& cell = cells_[Index(x, y)];
  // Cells are 0 or 1, so this adds 1, 0 or -1; setting a solid cell again leaves the count alone.
  solidCount_ += static_cast<int>(solid) - cell;
  cell = static_cast<std::uint8_t>(solid);
}

void CellMask::Set(const Region& region, bool solid) {
  for (const CellRun& run : region) {
    for (int x = run.begin; x < run.end; ++x) Set(x, run.row, solid);
  }
}

Region CellMask::SolidRegion() const {
  Region region;
  SolidRegion(region);
  return region;
}

void CellMask::SolidRegion(Region& region) const {
  region.clear();
  for (int y = 0; y < height_; ++y) {
    const std::uint8_t* const row = cells_.data() + Index(0, y);
    const std::uint8_t* const rowEnd = row + width_;
    // A row of 0 1 1 0 1 gives the runs 1 to 3 and 4 to 5.
    for (const std::uint8_t* begin = std::find(row, rowEnd, 1); begin != rowEnd;) {
      const std::uint8_t* const end = std::find(begin, rowEnd, 0);
      region.push_back({y, static_cast<int>(begin - row), static_cast<int>(end - row)});
      begin = std::find(end, rowEnd, 1);
    }
  }
}

}  // namespace scrapline
