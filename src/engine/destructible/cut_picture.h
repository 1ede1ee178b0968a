#pragma once

#include <cstdint>
#include <vector>

#include "engine/destructible/cell_mask.h"
#include "engine/destructible/stamp_shape.h"

namespace scrapline {

// A picture that can be cut: its texels, which show a cut with a smooth dark rim, and the coarser mask that counts
// and collides. Coordinates are texels from the first row's first corner.
class CutPicture {
 public:
  static constexpr int kBytesPerTexel = 4;

  CutPicture() = default;
  // `rgba` holds the rows one after the other, alpha not premultiplied. A mask cell is `cellSize` texels square.
  CutPicture(int width, int height, std::vector<std::uint8_t> rgba, int cellSize);

  GridRect Extent() const { return {0, 0, width_, height_}; }
  int CellSize() const { return cellSize_; }
  const CellMask& Mask() const { return mask_; }
  const std::uint8_t* Texel(int x, int y) const { return rgba_.data() + Offset(x, y); }

  // Cuts the shape out, placed by `stampToTexels`. `rimWidth` is in the stamp's own units; a `strength` below 1 only
  // thins the picture.
  void Cut(const StampShape& shape, const Affine& stampToTexels, float rimWidth, float strength);

  void Erase(const Region& island);

  // A picture of the island alone. `area` becomes the texels of this picture that it covers.
  CutPicture Extract(const Region& island, GridRect& area) const;

  // The texels that have changed since the last call.
  GridRect TakeChanged();

 private:
  std::size_t Offset(int x, int y) const { return static_cast<std::size_t>(y * width_ + x) * kBytesPerTexel; }
  GridRect TexelsOf(const GridRect& cells) const { return cells.Scaled(cellSize_).ClippedTo(Extent()); }
  bool IsMostlyOpaque(int cellX, int cellY) const;
  void ClearStrayTexels(const GridRect& cells);

  int width_ = 0;
  int height_ = 0;
  int cellSize_ = 1;
  std::vector<std::uint8_t> rgba_;
  CellMask mask_;
  GridRect changed_;
};

}  // namespace scrapline
