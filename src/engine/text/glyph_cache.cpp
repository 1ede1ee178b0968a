/*
 * Keeps rendered glyphs by character, size and rounded spread, packed into a page of shelves, rows
 * of fixed height filled from left to right. Find answers from its map or sends the rendered
 * coverage to Store, which gets room from Allocate and writes the texels. When no room is left,
 * Allocate drops page, shelves and map together, so glyphs found earlier no longer match what Page
 * returns.
 */
#include "engine/text/glyph_cache.h"

#include "engine/text/fonts.h"

namespace scrapline {
namespace {

constexpr float kSpreadStepsPerPixel = 4;
// Shelf heights are multiples of this, so that glyphs of similar heights share one.
constexpr int kShelfStep = 8;
// Transparent texels around a glyph, drawn with it so that its edges fade when it is scaled or turned.
constexpr int kMargin = 1;
constexpr Rgba8 kBlank{255, 255, 255, 0};

}  // namespace

GlyphCache::Glyph GlyphCache::Find(char32_t code, int pixelSize, float spread) {
  // The glyph is rendered at the rounded spread too, so one key stands for one image: 1.3 becomes
  // 5 steps and is drawn as 1.25.
  const Key key{code, pixelSize, static_cast<int>(std::lround(spread * kSpreadStepsPerPixel))};
  if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;
  const Glyph glyph = Store(Fonts::Get().Render(code, pixelSize, key.spreadSteps / kSpreadStepsPerPixel));
  // Added only after Store, which may empty the map.
  glyphs_.emplace(key, glyph);
  return glyph;
}

const TextureRef& GlyphCache::Page() {
  if (!page_) page_ = std::make_shared<Texture>(Bitmap(pageSize_, pageSize_, kBlank));
  return page_;
}

GlyphCache::Glyph GlyphCache::Store(const Coverage& coverage) {
  if (coverage.values.empty()) return {};
  // Comes before Page, since it may discard the current one.
  const PixelRect texels = Allocate(coverage.width + 2 * kMargin, coverage.height + 2 * kMargin);
  Bitmap& pixels = Page()->Edit(texels);
  for (int y = 0; y < coverage.height; ++y) {
    for (int x = 0; x < coverage.width; ++x) {
      const float covered = coverage.values[y * coverage.width + x];
      pixels.At(texels.x + kMargin + x, texels.y + kMargin + y) = Rgba8::From(kWhite.WithAlpha(covered));
    }
  }
  const auto left = static_cast<float>(coverage.left - kMargin);
  const auto top = static_cast<float>(coverage.top + kMargin);
  return {{{left, top - texels.height}, {left + texels.width, top}}, Page()->Uv(texels)};
}

PixelRect GlyphCache::Allocate(int width, int height) {
  // Rounds up: a height of 21 gets a shelf of 24.
  const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves_) {
    if (shelf.height != shelfHeight || shelf.used + width > pageSize_) continue;
    shelf.used += width;
    return {shelf.used - width, shelf.y, width, height};
  }
  int y = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
  if (y + shelfHeight > pageSize_) {
    page_.reset();
    shelves_.clear();
    glyphs_.clear();
    y = 0;
  }
  shelves_.push_back({y, shelfHeight, width});
  return {0, y, width, height};
}

}  // namespace scrapline
