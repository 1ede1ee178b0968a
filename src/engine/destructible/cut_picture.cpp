#include "engine/destructible/cut_picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace scrapline {
namespace {

constexpr int kHalfOpaque = 128;
// The outline colour of the game's art, so that a bite looks drawn with the same pen.
constexpr Rgba8 kRimColor{0x1b, 0x1b, 0x2f};
// What CutTexel makes of any texel well inside a bite at full strength.
constexpr Rgba8 kClearedTexel{kRimColor.r, kRimColor.g, kRimColor.b, 0};

PixelRect ToPixels(const GridRect& area) { return {area.minX, area.minY, area.Width(), area.Height()}; }

int CellsFor(int texels, int cellSize) { return (texels + cellSize - 1) / cellSize; }

// The texels that `box` covers once placed, kept within `limit` before they become whole numbers.
GridRect TexelsUnder(const Rect& box, const Affine& toTexels, const GridRect& limit) {
  const std::array corners{toTexels.Point(box.min), toTexels.Point({box.max.x, box.min.y}), toTexels.Point(box.max),
                           toTexels.Point({box.min.x, box.max.y})};
  const Rect placed = BoundsOf(corners);
  const auto within = [](float value, int end) { return static_cast<int>(std::clamp<double>(value, 0, end)); };
  return {within(placed.min.x, limit.endX), within(placed.min.y, limit.endY), within(placed.max.x + 1, limit.endX),
          within(placed.max.y + 1, limit.endY)};
}

// More than DistanceAt's rounding, in stamp units, to tell a texel apart by the range near it.
constexpr float kRangeSlack = 1e-5F;

struct ColumnSpan {
  int first = 0;
  int end = 0;
};

// The columns of row `y`, within `texels`, whose middles lie within `radius` of the stamp's middle, and a column more
// at each end against rounding. Worked out in doubles, from where the row's line comes nearest the middle.
ColumnSpan ColumnsWithin(const Affine& texelsToStamp, int y, const GridRect& texels, float radius) {
  // Far along a wide picture, a small stamp's start and step differ by orders of magnitude, and in floats the sums
  // below would cancel to nothing.
  const double stepX = texelsToStamp.xAxis.x;
  const double stepY = texelsToStamp.xAxis.y;
  const double row = y + 0.5;
  const double startX = texelsToStamp.origin.x + stepX * 0.5 + texelsToStamp.yAxis.x * row;  // column 0
  const double startY = texelsToStamp.origin.y + stepY * 0.5 + texelsToStamp.yAxis.y * row;
  // |start + step x|² <= radius², a quadratic in x.
  const double a = stepX * stepX + stepY * stepY;
  const double b = startX * stepX + startY * stepY;
  const double c = startX * startX + startY * startY - static_cast<double>(radius) * radius;
  const double discriminant = b * b - a * c;
  if (a == 0 || discriminant < 0) return {};
  const double nearest = -b / a;
  const double halfChord = std::sqrt(discriminant) / a;
  const auto column = [&texels](double x) { return static_cast<int>(std::clamp<double>(x, texels.minX, texels.endX)); };
  return {column(std::floor(nearest - halfChord) - 1), column(std::ceil(nearest + halfChord) + 2)};
}

// `distance` is how far the texel lies outside the cut; it and `rim` are in texels.
void CutTexel(Rgba8& texel, float distance, float rim, float strength) {
  const float removed = Clamp01(0.5F - distance) * strength;
  const float darkened = Clamp01(0.5F + rim - distance) * strength;
  const auto mix = [](float from, float to, float amount) { return static_cast<std::uint8_t>(Lerp(from, to, amount)); };
  texel = {mix(texel.r, kRimColor.r, darkened), mix(texel.g, kRimColor.g, darkened),
           mix(texel.b, kRimColor.b, darkened), mix(texel.a, 0, removed)};
}

}  // namespace

CutPicture::CutPicture(Bitmap texels, int cellSize)
    : texels_(std::move(texels)),
      cellSize_(cellSize),
      mask_(CellsFor(texels_.Width(), cellSize), CellsFor(texels_.Height(), cellSize)) {
  // What IsMostlyOpaque finds of each cell, summed a row of texels at a time.
  std::vector<int> alphaSums(static_cast<std::size_t>(mask_.Extent().endX));
  for (int cellY = 0; cellY < mask_.Extent().endY; ++cellY) {
    std::fill(alphaSums.begin(), alphaSums.end(), 0);
    const GridRect texels = TexelsOf({0, cellY, mask_.Extent().endX, cellY + 1});
    for (int y = texels.minY; y < texels.endY; ++y) {
      const Rgba8* const row = &texels_.At(0, y);
      for (int cellX = 0, x = 0; x < texels.endX; ++cellX) {
        int& sum = alphaSums[static_cast<std::size_t>(cellX)];
        for (const int cellEnd = std::min(x + cellSize_, texels.endX); x < cellEnd; ++x) sum += row[x].a;
      }
    }
    for (int cellX = 0; cellX < mask_.Extent().endX; ++cellX) {
      mask_.Set(cellX, cellY, alphaSums[static_cast<std::size_t>(cellX)] >= kHalfOpaque * cellSize_ * cellSize_);
    }
  }
}

bool CutPicture::Cut(const StampShape& shape, const Affine& stampToTexels, float rimWidth, float strength) {
  const float texelsPerUnit = std::sqrt(std::abs(Cross(stampToTexels.xAxis, stampToTexels.yAxis)));
  if (shape.IsEmpty() || !std::isnormal(texelsPerUnit)) return false;
  shape.Prepare();

  const float rim = std::min(rimWidth * texelsPerUnit, StampShape::kReach * texelsPerUnit - 1);
  const float margin = (rim + 1) / texelsPerUnit;
  const Rect reach = Rect::Around(shape.Bounds().Center(), shape.Bounds().Size() + Vec2{margin, margin} * 2);
  const GridRect texels = TexelsUnder(reach, stampToTexels, Extent());
  if (texels.IsEmpty()) return false;

  const Affine texelsToStamp = stampToTexels.Inverse();
  const GridRect cells{texels.minX / cellSize_, texels.minY / cellSize_, CellsFor(texels.endX, cellSize_),
                       CellsFor(texels.endY, cellSize_)};
  // The stamp's point of a texel's middle adds what its column and its row contribute, in the order that
  // Affine::Point adds them, so both are worked out once.
  thread_local std::vector<Vec2> alongColumns;
  thread_local std::vector<int> cellColumns;
  alongColumns.clear();
  cellColumns.clear();
  for (int x = texels.minX; x < texels.endX; ++x) {
    alongColumns.push_back(texelsToStamp.xAxis * (static_cast<float>(x) + 0.5F));
    cellColumns.push_back(x / cellSize_ - cells.minX);
  }
  // Only a cell whose texels lost some alpha can have stopped being mostly opaque: every solid cell is.
  thread_local std::vector<std::uint8_t> thinned;
  thinned.assign(static_cast<std::size_t>(cells.Width() * cells.Height()), 0);

  // Most texels are told apart by the range of distances near them: those beyond the rim keep their colour, and at
  // full strength, those half a texel or more inside the outline lose all their alpha and take on the rim's colour.
  const float slack = kRangeSlack * texelsPerUnit;
  const float untouched = rim + 0.5F + slack;
  const bool clearsInside = strength == 1 && rim >= 0;
  const float cleared = -0.5F - slack;
  // And a texel that lies far enough from the middle of a stamp is beyond the rim, so a row need look only at those
  // near enough.
  const float nearRadius = shape.RadiusBeyond(untouched / texelsPerUnit);

  for (int y = texels.minY; y < texels.endY; ++y) {
    const Vec2 alongRow = texelsToStamp.yAxis * (static_cast<float>(y) + 0.5F);
    Rgba8* const row = &texels_.At(texels.minX, y);
    std::uint8_t* const thinnedRow =
        thinned.data() + static_cast<std::size_t>((y / cellSize_ - cells.minY) * cells.Width());
    const ColumnSpan near = ColumnsWithin(texelsToStamp, y, texels, nearRadius);
    for (int column = near.first - texels.minX; column < near.end - texels.minX; ++column) {
      Rgba8& texel = row[column];
      if (texel.a == 0) continue;
      const Vec2 point = alongColumns[static_cast<std::size_t>(column)] + alongRow + texelsToStamp.origin;
      const StampShape::Range range = shape.RangeAt(point);
      if (range.least * texelsPerUnit > untouched) continue;
      const std::uint8_t alpha = texel.a;
      if (clearsInside && range.most * texelsPerUnit < cleared) {
        texel = kClearedTexel;
      } else {
        const float distance = shape.DistanceAt(point) * texelsPerUnit;
        if (!(distance < rim + 0.5F)) continue;
        CutTexel(texel, distance, rim, strength);
      }
      if (texel.a != alpha) thinnedRow[cellColumns[static_cast<std::size_t>(column)]] = 1;
    }
  }

  for (int y = cells.minY; y < cells.endY; ++y) {
    for (int x = cells.minX; x < cells.endX; ++x) {
      if (thinned[static_cast<std::size_t>((y - cells.minY) * cells.Width() + x - cells.minX)] == 0) continue;
      if (mask_.IsSolid(x, y) && !IsMostlyOpaque(x, y)) mask_.Set(x, y, false);
    }
  }
  ClearStrayTexels(cells);
  return true;
}

void CutPicture::Erase(const Region& island) {
  mask_.Set(island, false);
  ClearStrayTexels(BoundsOf(island).Grown(2));
}

CutPicture CutPicture::Extract(const Region& island, PixelRect& area) const {
  const GridRect cells = BoundsOf(island).Grown(1).ClippedTo(mask_.Extent());
  area = ToPixels(TexelsOf(cells));

  CutPicture piece;
  piece.texels_ = texels_.Crop(area);
  piece.cellSize_ = cellSize_;
  Region moved = island;
  for (CellRun& run : moved) run = {run.row - cells.minY, run.begin - cells.minX, run.end - cells.minX};
  piece.mask_ = CellMask(cells.Width(), cells.Height());
  piece.mask_.Set(moved, true);
  piece.ClearStrayTexels(piece.mask_.Extent());
  return piece;
}

PixelRect CutPicture::TakeChanged() { return ToPixels(std::exchange(changed_, {})); }

bool CutPicture::IsMostlyOpaque(int cellX, int cellY) const {
  const GridRect texels = TexelsOf({cellX, cellY, cellX + 1, cellY + 1});
  int alphaSum = 0;
  for (int y = texels.minY; y < texels.endY; ++y) {
    for (int x = texels.minX; x < texels.endX; ++x) alphaSum += texels_.At(x, y).a;
  }
  return alphaSum >= kHalfOpaque * cellSize_ * cellSize_;
}

// What is too thin to count as solid would otherwise float beside the object as specks.
void CutPicture::ClearStrayTexels(const GridRect& cells) {
  const GridRect inside = cells.ClippedTo(mask_.Extent());
  // Whether each column from one left of `inside` to one right of it has a solid cell in the row above, this row or
  // the row below: a cell is near solid when its own column or one beside it has.
  thread_local std::vector<std::uint8_t> solidNear;
  for (int cellY = inside.minY; cellY < inside.endY; ++cellY) {
    solidNear.assign(static_cast<std::size_t>(inside.Width() + 2), 0);
    for (int column = 0; column < inside.Width() + 2; ++column) {
      const int cellX = inside.minX - 1 + column;
      solidNear[static_cast<std::size_t>(column)] =
          mask_.IsSolid(cellX, cellY - 1) || mask_.IsSolid(cellX, cellY) || mask_.IsSolid(cellX, cellY + 1);
    }
    const auto isStray = [&](int cellX) {
      const std::uint8_t* const near = solidNear.data() + (cellX - inside.minX);
      return near[0] == 0 && near[1] == 0 && near[2] == 0;
    };
    for (int cellX = inside.minX; cellX < inside.endX; ++cellX) {
      if (!isStray(cellX)) continue;
      const int firstStray = cellX;
      while (cellX + 1 < inside.endX && isStray(cellX + 1)) ++cellX;
      const GridRect texels = TexelsOf({firstStray, cellY, cellX + 1, cellY + 1});
      for (int y = texels.minY; y < texels.endY; ++y) {
        Rgba8* const row = &texels_.At(0, y);
        for (int x = texels.minX; x < texels.endX; ++x) row[x].a = 0;
      }
    }
  }
  changed_ = changed_.JoinedWith(TexelsOf(inside));
}

}  // namespace scrapline
