// Which parts of a picture are solid, on a grid coarser than its texels.
#pragma once

#include <cstdint>
#include <vector>

namespace scrapline {

// Columns `minX` up to, but not including, `endX`; rows likewise.
struct GridRect {
  int minX = 0;
  int minY = 0;
  int endX = 0;
  int endY = 0;

  int Width() const { return endX - minX; }
  int Height() const { return endY - minY; }
  bool IsEmpty() const { return endX <= minX || endY <= minY; }
  GridRect Grown(int margin) const { return {minX - margin, minY - margin, endX + margin, endY + margin}; }
  GridRect Scaled(int factor) const { return {minX * factor, minY * factor, endX * factor, endY * factor}; }
  GridRect ClippedTo(const GridRect& limit) const;
  GridRect JoinedWith(const GridRect& other) const;
};

// The solid cells of one row from `begin` up to, but not including, `end`.
struct CellRun {
  int row = 0;
  int begin = 0;
  int end = 0;

  friend bool operator==(const CellRun&, const CellRun&) = default;
};

// A set of cells, ordered by row and then by column.
using Region = std::vector<CellRun>;

int CellCount(const Region& region);
GridRect BoundsOf(const Region& region);

// The parts of a region that hang together along cell edges, largest first.
std::vector<Region> Islands(const Region& region);
// The same, written over `islands`, whose memory it reuses.
void Islands(const Region& region, std::vector<Region>& islands);

class CellMask {
 public:
  CellMask() = default;
  // All cells empty.
  CellMask(int width, int height);

  GridRect Extent() const { return {0, 0, width_, height_}; }
  int SolidCount() const { return solidCount_; }

  // False outside the grid.
  bool IsSolid(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_ && cells_[Index(x, y)] != 0; }

  // The cells must lie inside the grid.
  void Set(int x, int y, bool solid);
  void Set(const Region& region, bool solid);

  Region SolidRegion() const;
  // The same, written over `region`.
  void SolidRegion(Region& region) const;

 private:
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y * width_ + x); }

  int width_ = 0;
  int height_ = 0;
  int solidCount_ = 0;
  std::vector<std::uint8_t> cells_;
};

}  // namespace scrapline
