#include "engine/destructible/convex_cover.h"

#include <algorithm>
#include <array>
#include <limits>

namespace scrapline {
namespace {

// The normals of the lines along which a hollow may be divided.
constexpr std::array<Vec2, 8> kCutNormals{{{1, 0}, {0, 1}, {1, 1}, {1, -1}, {1, 2}, {1, -2}, {2, 1}, {2, -1}}};

// A round shape that would lose more of its area than this to one piece's corner limit gets two pieces.
constexpr float kMaxCornerLoss = 0.06F;

// Takes the runs' ends at half height, which follows a slope instead of the outer corners of its staircase.
//
// This is ConvexHull of those ends, worked out in half the time. Sorted by rows, the ends climb the right side and come
// down the left one; on the way up a row's left end always turns the wrong way as soon as its right end follows, and
// takes nothing with it that the right end would have kept, so it is left out from the start (likewise the right ends
// on the way down). The corners come out the same, in the same order.
//
// Into `hull`, whose memory it reuses.
void HullOf(const Region& region, Polygon& hull) {
  struct RowEnds {
    float left;
    float right;
    float y;
  };
  // Kept, since a cover asks for many hulls. A row has at least one run, and the top and the bottom add one each.
  thread_local std::vector<RowEnds> rowRoom;
  rowRoom.resize(region.size() + 2);
  RowEnds* const rows = rowRoom.data();
  std::size_t rowCount = 0;
  for (auto first = region.begin(); first != region.end();) {
    const auto end = std::find_if(first, region.end(), [&](const CellRun& run) { return run.row != first->row; });
    const auto y = static_cast<float>(first->row);
    const auto left = static_cast<float>(first->begin);
    const auto right = static_cast<float>(std::prev(end)->end);
    if (first == region.begin()) rows[rowCount++] = {left, right, y};
    rows[rowCount++] = {left, right, y + 0.5F};
    if (end == region.end()) rows[rowCount++] = {left, right, y + 1};
    first = end;
  }

  // Built in kept room, where the chain's end stays at hand, and then copied out once.
  thread_local Polygon chainRoom;
  chainRoom.resize(2 * rowCount + 1);
  Vec2* const chain = chainRoom.data();
  std::size_t size = 0;
  const auto add = [chain, &size](std::size_t start, Vec2 point) {
    while (size >= start + 2 && Cross(chain[size - 1] - chain[size - 2], point - chain[size - 1]) <= 0) --size;
    chain[size++] = point;
  };
  add(0, {rows[0].left, rows[0].y});
  for (std::size_t row = 0; row < rowCount; ++row) add(0, {rows[row].right, rows[row].y});
  --size;  // The other side starts with it.
  const std::size_t downward = size;
  add(downward, {rows[rowCount - 1].right, rows[rowCount - 1].y});
  for (std::size_t row = rowCount; row-- > 0;) add(downward, {rows[row].left, rows[row].y});
  --size;
  hull.assign(chain, chain + size);
}

// A part of the mask that will become one piece unless it is divided further. Parts are kept from one cover to the
// next and take their cells over from a division, so that their memory is reused.
struct Part {
  // Copies `cells` in.
  void Become(const Region& cells) {
    region = cells;
    HullOf(region, hull);
    FindDeepestHollow();
  }
  // Takes the contents of both and leaves its own behind in them.
  void Become(Region& cells, Polygon& hullOfCells) {
    region.swap(cells);
    hull.swap(hullOfCells);
    FindDeepestHollow();
  }

  // The point of the region's edge that lies farthest inside its hull.
  void FindDeepestHollow() {
    hollow = {};
    depth = 0;
    thread_local Polygon inwardRoom;  // kept, since a cover looks for many hollows
    inwardRoom.resize(hull.size());
    Vec2* const inward = inwardRoom.data();
    for (std::size_t i = 0; i < hull.size(); ++i) {
      const Vec2 along = (hull[(i + 1) % hull.size()] - hull[i]).Normalized();
      inward[i] = {-along.y, along.x};
    }
    for (const CellRun& run : region) {
      for (const int x : {run.begin, run.end}) {
        const Vec2 point{static_cast<float>(x), static_cast<float>(run.row) + 0.5F};
        float pointDepth = std::numeric_limits<float>::max();
        for (std::size_t i = 0; i < hull.size() && pointDepth > depth; ++i) {
          pointDepth = std::min(pointDepth, Dot(point - hull[i], inward[i]));
        }
        if (pointDepth > depth) {
          depth = pointDepth;
          hollow = point;
        }
      }
    }
  }

  Region region;
  Polygon hull;
  Vec2 hollow;
  float depth = 0;
};

using Halves = std::array<Region, 2>;

void Divide(const Region& region, Vec2 point, Vec2 normal, Halves& halves) {
  for (Region& half : halves) half.clear();
  for (const CellRun& run : region) {
    const float rise = static_cast<float>(run.row) + 0.5F - point.y;
    if (normal.x == 0) {
      halves[rise > 0 ? 1 : 0].push_back(run);
      continue;
    }
    const int crossing = static_cast<int>(point.x - rise * normal.y / normal.x + 0.5F);
    if (run.begin < crossing) halves[0].push_back({run.row, run.begin, std::min(run.end, crossing)});
    if (run.end > crossing) halves[1].push_back({run.row, std::max(run.begin, crossing), run.end});
  }
}

struct Division {
  Halves halves;
  std::array<Polygon, 2> hulls;
};

// Of the lines through the part's hollow, the one that leaves the least air inside the two hulls, into `best`; false
// when no line divides the part.
bool DivideAtHollow(const Part& part, Division& best) {
  bool found = false;
  float leastArea = std::numeric_limits<float>::max();
  // Each line's division is worked out in kept room, which changes places with the best so far.
  thread_local Division tried;
  for (const Vec2 normal : kCutNormals) {
    Divide(part.region, part.hollow, normal, tried.halves);
    if (tried.halves[0].empty() || tried.halves[1].empty()) continue;
    HullOf(tried.halves[0], tried.hulls[0]);
    HullOf(tried.halves[1], tried.hulls[1]);
    if (const float area = SignedArea(tried.hulls[0]) + SignedArea(tried.hulls[1]); area < leastArea) {
      found = true;
      leastArea = area;
      std::swap(best, tried);
    }
  }
  return found;
}

// Writes `corners` over the next of `pieces`, adding one when all are taken, and gives its index.
std::size_t NextPiece(const Polygon& corners, std::vector<Polygon>& pieces, std::size_t& used) {
  if (used == pieces.size()) pieces.emplace_back();
  pieces[used].assign(corners.begin(), corners.end());
  return used++;
}

void AddPieces(const Polygon& hull, bool mayUseTwo, std::vector<Polygon>& pieces, std::size_t& used) {
  const std::size_t single = NextPiece(hull, pieces, used);
  pieces[single] = WithFewerCorners(std::move(pieces[single]), kMaxPieceCorners);
  if (!mayUseTwo || SignedArea(pieces[single]) >= SignedArea(hull) * (1 - kMaxCornerLoss)) return;

  // Two halves of a rounder outline instead: the first in place of the single piece, the second after it.
  const std::size_t second = NextPiece(hull, pieces, used);
  Polygon& round = pieces[second];
  round = WithFewerCorners(std::move(round), 2 * kMaxPieceCorners - 2);
  const auto opposite = round.begin() + static_cast<std::ptrdiff_t>(round.size() / 2);
  pieces[single].assign(round.begin(), opposite + 1);
  round.erase(round.begin() + 1, opposite);
}

}  // namespace

void ConvexCover(const std::vector<Region>& islands, std::size_t maxPieces, float tolerance,
                 std::vector<Polygon>& pieces) {
  // Each division adds one part, up to the limit. The parts and the divisions are kept for their memory, so only the
  // first `partCount` parts belong to this cover.
  thread_local std::vector<Part> parts;
  thread_local Division division;
  parts.resize(std::max({parts.size(), islands.size(), maxPieces}));
  std::size_t partCount = 0;
  for (const Region& island : islands) parts[partCount++].Become(island);
  while (partCount > 0 && partCount < maxPieces) {
    Part& deepest = *std::max_element(parts.begin(), parts.begin() + static_cast<std::ptrdiff_t>(partCount),
                                      [](const Part& a, const Part& b) { return a.depth < b.depth; });
    if (deepest.depth <= tolerance) break;
    if (!DivideAtHollow(deepest, division)) break;
    deepest.Become(division.halves[0], division.hulls[0]);
    parts[partCount++].Become(division.halves[1], division.hulls[1]);
  }

  // A part takes two pieces only while the limit allows.
  std::size_t used = 0;
  for (std::size_t i = 0; i < partCount; ++i) {
    const std::size_t piecesNeeded = used + partCount - i;
    AddPieces(parts[i].hull, piecesNeeded < maxPieces, pieces, used);
  }
  pieces.resize(used);
}

std::vector<Polygon> ConvexCover(const std::vector<Region>& islands, std::size_t maxPieces, float tolerance) {
  std::vector<Polygon> pieces;
  ConvexCover(islands, maxPieces, tolerance, pieces);
  return pieces;
}

}  // namespace scrapline
