#include "engine/destructible/cell_mask.h"

#include <algorithm>
#include <numeric>

namespace scrapline {
namespace {

// For each run, the lowest index among the runs that it hangs together with.
std::vector<std::size_t> FirstConnectedRuns(const Region& region) {
  std::vector<std::size_t> first(region.size());
  std::iota(first.begin(), first.end(), std::size_t{0});
  const auto root = [&first](std::size_t run) {
    while (first[run] != run) run = first[run] = first[first[run]];
    return run;
  };

  std::size_t rowBelow = 0;
  for (std::size_t run = 0; run < region.size(); ++run) {
    while (region[rowBelow].row < region[run].row - 1) ++rowBelow;
    for (std::size_t below = rowBelow; region[below].row < region[run].row; ++below) {
      if (region[below].begin >= region[run].end || region[run].begin >= region[below].end) continue;
      const std::size_t a = root(run);
      const std::size_t b = root(below);
      first[std::max(a, b)] = std::min(a, b);
    }
  }
  for (std::size_t run = 0; run < region.size(); ++run) first[run] = root(run);
  return first;
}

}  // namespace

GridRect GridRect::ClippedTo(const GridRect& limit) const {
  return {std::max(minX, limit.minX), std::max(minY, limit.minY), std::min(endX, limit.endX),
          std::min(endY, limit.endY)};
}

GridRect GridRect::JoinedWith(const GridRect& other) const {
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
  const std::vector<std::size_t> first = FirstConnectedRuns(region);
  // Counted first, so that each island's list is made once at its size.
  std::vector<std::size_t> islandOfRun(region.size());
  std::vector<std::size_t> runCounts;
  for (std::size_t run = 0; run < region.size(); ++run) {
    if (first[run] == run) {
      islandOfRun[run] = runCounts.size();
      runCounts.push_back(0);
    }
    ++runCounts[islandOfRun[first[run]]];
  }
  std::vector<Region> islands(runCounts.size());
  for (std::size_t island = 0; island < islands.size(); ++island) islands[island].reserve(runCounts[island]);
  for (std::size_t run = 0; run < region.size(); ++run) islands[islandOfRun[first[run]]].push_back(region[run]);
  std::stable_sort(islands.begin(), islands.end(),
                   [](const Region& a, const Region& b) { return CellCount(a) > CellCount(b); });
  return islands;
}

CellMask::CellMask(int width, int height)
    : width_(width), height_(height), cells_(static_cast<std::size_t>(width * height)) {}

void CellMask::Set(int x, int y, bool solid) {
  std::uint8_t& cell = cells_[Index(x, y)];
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
  for (int y = 0; y < height_; ++y) {
    const std::uint8_t* const row = cells_.data() + Index(0, y);
    const std::uint8_t* const rowEnd = row + width_;
    for (const std::uint8_t* begin = std::find(row, rowEnd, 1); begin != rowEnd;) {
      const std::uint8_t* const end = std::find(begin, rowEnd, 0);
      region.push_back({y, static_cast<int>(begin - row), static_cast<int>(end - row)});
      begin = std::find(end, rowEnd, 1);
    }
  }
  return region;
}

}  // namespace scrapline
