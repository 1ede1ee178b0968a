#pragma once

#include "engine/destructible/cell_mask.h"
#include "engine/destructible/stamp_shape.h"
#include "engine/drawing/bitmap.h"

namespace scrapline {

// A picture that can be cut: its texels, which show a cut with a smooth dark rim, and the coarser mask that counts
// and collides. Coordinates are texels from the top left corner.
class CutPicture {
 public:
  CutPicture() = default;
  // A mask cell is `cellSize` texels square.
  CutPicture(Bitmap texels, int cellSize);

  const Bitmap& Texels() const { return texels_; }
  int CellSize() const { return cellSize_; }
  const CellMask& Mask() const { return mask_; }

  // Cuts the shape out, placed by `stampToTexels`. `rimWidth` is in the stamp's own units; a `strength` below 1 only
  // thins the picture. False when it missed altogether.
  bool Cut(const StampShape& shape, const Affine& stampToTexels, float rimWidth, float strength);

  void Erase(const Region& island);

  // A picture of the island alone. `area` becomes the texels of this picture that it covers.
  CutPicture Extract(const Region& island, PixelRect& area) const;

  // The texels that have changed since the last call.
  PixelRect TakeChanged();

 private:
  GridRect Extent() const { return {0, 0, texels_.Width(), texels_.Height()}; }
  GridRect TexelsOf(const GridRect& cells) const { return cells.Scaled(cellSize_).ClippedTo(Extent()); }
  bool IsMostlyOpaque(int cellX, int cellY) const;
  void ClearStrayTexels(const GridRect& cells);

  Bitmap texels_;
  int cellSize_ = 1;
  CellMask mask_;
  GridRect changed_;
};

}  // namespace scrapline
