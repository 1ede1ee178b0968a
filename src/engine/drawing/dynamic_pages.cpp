/*
 * Hands out rectangles of shared square textures. A `TextureRegion` asks the pages in turn for a
 * free block of cells, adds a page when none has one, and clears its texels; its destructor frees
 * the cells with the same `Toggle` that took them. A region shares ownership of its page, so it
 * can do so even after the list of pages has gone.
 */
#include "engine/drawing/dynamic_pages.h"

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <utility>

namespace scrapline {
namespace {

// One for each bit of a `std::uint64_t`, so that a row of cells is one number in `taken`.
constexpr int kCellsPerSide = 64;
constexpr int kUsualCellSize = 32;
// Transparent texels around each region, so that filtering never picks up a neighbour.
constexpr int kGutter = 1;

}  // namespace

// A square texture divided into cells, with one bit for each.
struct DynamicPage {
  explicit DynamicPage(int cellSize)
      : cellSize(cellSize),
        texture(std::make_shared<Texture>(Bitmap(cellSize * kCellsPerSide, cellSize * kCellsPerSide))) {}

  std::optional<PixelRect> Take(int width, int height) {
    const int columns = CellsFor(width);
    const int rows = CellsFor(height);
    for (int row = 0; row + rows <= kCellsPerSide; ++row) {
      std::uint64_t blocked = 0;
      // A column is free for the whole height only if its bit is clear in all these rows.
      for (int i = row; i < row + rows; ++i) blocked |= taken[i];
      for (int column = 0; column + columns <= kCellsPerSide; ++column) {
        if (blocked & Bits(column, columns)) continue;
        const PixelRect texels{column * cellSize + kGutter, row * cellSize + kGutter, width, height};
        Toggle(texels);
        return texels;
      }
    }
    return std::nullopt;
  }

  // Marks the free cells of a region as taken, or the taken ones as free.
  void Toggle(PixelRect texels) {
    const int firstRow = texels.y / cellSize;
    const std::uint64_t bits = Bits(texels.x / cellSize, CellsFor(texels.width));
    for (int row = firstRow; row < firstRow + CellsFor(texels.height); ++row) taken[row] ^= bits;
  }

  // Rounds up with both gutters included: at a cell size of 32, 30 texels take one cell and 31
  // take two. Even a size of 0 takes one.
  int CellsFor(int texels) const { return (texels + 2 * kGutter + cellSize - 1) / cellSize; }
  // `count` must be 1 to 64, as a shift by 64 is undefined. `Bits(3, 2)` sets bits 3 and 4.
  static std::uint64_t Bits(int first, int count) { return ~std::uint64_t{0} >> (kCellsPerSide - count) << first; }

  int cellSize;
  TextureRef texture;
  std::array<std::uint64_t, kCellsPerSide> taken{};
};

TextureRegion::TextureRegion(int width, int height) {
  if (width < 0 || height < 0) throw std::invalid_argument("a texture region cannot have a negative size");
  auto& pages = DynamicPages::Get().pages_;
  for (std::size_t i = 0; !page_; ++i) {
    if (i == pages.size()) {
      // Makes the new page large enough for the next pass to succeed: 3000 texels give 3002 / 64 +
      // 1 = 47, and 64 cells of 47 hold 3008.
      const int cellSizeThatFits = (std::max(width, height) + 2 * kGutter) / kCellsPerSide + 1;
      pages.push_back(std::make_shared<DynamicPage>(std::max(kUsualCellSize, cellSizeThatFits)));
    }
    if (const auto texels = pages[i]->Take(width, height)) {
      page_ = pages[i];
      texels_ = *texels;
    }
  }
  // The cells may still hold the pixels of an earlier region, in the gutter too.
  const PixelRect withGutter{texels_.x - kGutter, texels_.y - kGutter, width + 2 * kGutter, height + 2 * kGutter};
  page_->texture->Edit(withGutter).Fill(withGutter, {});
}

TextureRegion::TextureRegion(const Bitmap& pixels) : TextureRegion(pixels.Width(), pixels.Height()) {
  Write(pixels, pixels.Area());
}

TextureRegion::~TextureRegion() {
  if (page_) page_->Toggle(texels_);
}

TextureRegion& TextureRegion::operator=(TextureRegion&& other) noexcept {
  // The old room goes to `taken`, which gives it back on return; moving a region to itself leaves
  // it as it was.
  TextureRegion taken(std::move(other));
  std::swap(page_, taken.page_);
  std::swap(texels_, taken.texels_);
  return *this;
}

void TextureRegion::Write(const Bitmap& pixels, PixelRect area) {
  if (pixels.Width() != Width() || pixels.Height() != Height()) {
    throw std::invalid_argument("the bitmap is not of the region's size");
  }
  if (area.IsEmpty()) return;
  const PixelRect target{texels_.x + area.x, texels_.y + area.y, area.width, area.height};
  Page()->Edit(target).Paste(pixels, area, target.x, target.y);
}

const TextureRef& TextureRegion::Page() const {
  if (!page_) throw std::logic_error("the texture region is empty");
  return page_->texture;
}

}  // namespace scrapline
