/*
 * Turns a marked-up string into a mesh of glyph rectangles in three stages: characters, layout and
 * mesh. Parsing happens at once, in the setters of text and style, while layout waits for Layout()
 * and the mesh for MeshFor(). A change at one stage marks the later ones stale, so a new colour or
 * one more typed letter costs a new mesh but no new layout. The mesh holds coordinates into the
 * glyph cache's current page, so it must also be built again when that page is replaced.
 */
#include "engine/text/text_block.h"

#include <utility>

#include "engine/text/fonts.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/line_breaks.h"

namespace scrapline {
namespace {

// Layout passes ask for the size at a few widths, over and over.
constexpr std::size_t kRememberedWidths = 4;
// How far an animation may magnify the letters before they are rendered anew.
constexpr float kMaxMagnification = 1.5F;
// In ems.
constexpr float kBoldSpread = 0.02F;
constexpr float kWidestOutline = 0.5F;

// The tolerance is relative to `b`, so against 0 only 0 itself is alike.
bool AreAlike(float a, float b) { return std::abs(a - b) <= 1e-4F * b; }

// Whether the two styles put the same letters in the same places.
bool LayOutAlike(TextStyle a, const TextStyle& b) {
  // `a` is a copy, so the fields that only affect painting can be levelled before the comparison.
  // A field added to TextStyle counts as affecting the layout unless it is levelled here too.
  a.color = b.color;
  a.outlineColor = b.outlineColor;
  a.outlineWidth = b.outlineWidth;
  return a == b;
}

}  // namespace

void TextBlock::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  Parse();
}

void TextBlock::SetStyle(const TextStyle& style) {
  if (style == style_) return;
  meshIsStale_ = true;
  // The exchange puts the new style in place before Parse reads it and hands back the old one to
  // compare. Colours and outlines are baked into the vertices, so the mesh is stale even when the
  // layout stands.
  if (!LayOutAlike(std::exchange(style_, style), style)) Parse();
}

void TextBlock::SetBox(Rect box) {
  // Measured sizes survive, since PreferredSize does not look at the box.
  if (std::exchange(box_, box) != box) DropLayout();
}

void TextBlock::SetVisibleCharacters(int count) {
  count = std::max(count, 0);
  // The layout is kept because it covers the whole text, hidden characters included.
  if (std::exchange(visibleCharacters_, count) != count) meshIsStale_ = true;
}

void TextBlock::Parse() {
  if (style_.richText) {
    ParseRichText(text_, style_.size, characters_);
  } else {
    ParsePlainText(text_, style_.size, characters_);
  }
  for (const StyledCharacter& character : characters_) {
    if (!IsBlank(character.code)) Fonts::Get().ReportIfMissing(character.code);
  }
  // These sizes came from the old characters and style, and the lookup compares nothing but the
  // width.
  measured_.clear();
  DropLayout();
}

void TextBlock::DropLayout() {
  isLaidOut_ = false;
  meshIsStale_ = true;
}

std::string TextBlock::PlainText() const { return ToUtf8(characters_); }

Vec2 TextBlock::PreferredSize(float width) const {
  for (const Measured& measured : measured_) {
    if (measured.width == width) return measured.size;
  }
  // Makes room by dropping the entry that was added first, however recently it was asked for.
  if (measured_.size() == kRememberedWidths) measured_.erase(measured_.begin());
  TextStyle fullSize = style_;
  // Without a least size the layout never shrinks, so the result is the size at scale 1.
  fullSize.minSize = 0;
  measured_.push_back({width, LayOutText(characters_, fullSize, {{}, {width, 0}}).size});
  return measured_.back().size;
}

const TextLayout& TextBlock::Layout() const {
  if (!isLaidOut_) {
    LayOutText(characters_, style_, box_, layout_);
    isLaidOut_ = true;
  }
  return layout_;
}

const Mesh& TextBlock::MeshFor(float pixelsPerUnit) {
  // Written as a negation so that NaN ends here too.
  if (!(pixelsPerUnit > 0)) {
    static const Mesh nothing;
    return nothing;
  }
  // At rest means that two calls in a row gave the same scale; the mesh is then rebuilt unless it
  // was made for that scale. In motion it is rebuilt only when magnified too far: a mesh made at 2
  // pixels per unit serves up to 3. The first call finds 0 in both fields and so always builds.
  const bool isAtRest = AreAlike(std::exchange(lastPixelsPerUnit_, pixelsPerUnit), pixelsPerUnit);
  if (isAtRest ? !AreAlike(meshPixelsPerUnit_, pixelsPerUnit)
               : pixelsPerUnit > meshPixelsPerUnit_ * kMaxMagnification) {
    meshPixelsPerUnit_ = pixelsPerUnit;
    meshIsStale_ = true;
  }
  if (meshIsStale_ || mesh_.texture != GlyphCache::Get().Page()) {
    // When the page fills up on the way, the first letters are left on the old one. A second try has a page to itself.
    if (!BuildMesh() && !BuildMesh()) mesh_.vertices.clear();
    meshIsStale_ = false;
  }
  return mesh_;
}

bool TextBlock::BuildMesh() {
  mesh_.Clear();
  mesh_.texture = GlyphCache::Get().Page();
  const int count = VisibleCharacters();
  // Must come before the first AddGlyph, which reads the shift.
  typedLineShift_ = TypedLineShift(count);
  if (style_.outlineWidth > 0) {
    const float outline = std::min(style_.outlineWidth, kWidestOutline);
    // All outlines go in before any letter, so that no outline covers a neighbouring letter.
    for (int i = 0; i < count; ++i) AddGlyph(i, outline, style_.outlineColor.WithAlpha(OutlineAlpha(i)));
  }
  for (int i = 0; i < count; ++i) AddGlyph(i, 0, ColorOf(i));
  return mesh_.texture == GlyphCache::Get().Page();
}

std::pair<int, float> TextBlock::TypedLineShift(int visible) const {
  const std::vector<Vec2>& pens = Layout().pens;
  if (visible <= 0 || visible >= CharacterCount() || style_.align == TextAlign::Left) return {kAllCharacters, 0};
  const float lineY = pens[visible - 1].y;
  // Pens on one line share exactly the same y, as the layout computes it once per line from the
  // same terms, so comparing floats for equality finds the line's ends.
  if (pens[visible].y != lineY) return {kAllCharacters, 0};  // the line is whole

  int begin = visible - 1;
  while (begin > 0 && pens[begin - 1].y == lineY) --begin;
  int end = visible;
  while (end + 1 < CharacterCount() && pens[end + 1].y == lineY) ++end;
  // Blanks at either end take no room that shows.
  while (end > visible && IsBlank(characters_[end].code)) --end;
  const StyledCharacter& last = characters_[end];
  const float lineRight =
      IsBlank(last.code) ? pens[end].x : pens[end].x + Fonts::Get().Advance(last.code) * last.size * Layout().scale;
  // The first hidden character's pen marks where the typed part stops. If that is at 40 and the
  // whole line ends at 100, 60 is missing: centred text moves right by 30, right-aligned text by
  // 60.
  const float typedRight = pens[visible].x;
  const float missing = std::max(lineRight - typedRight, 0.0F);
  return {begin, style_.align == TextAlign::Center ? missing / 2 : missing};
}

Color TextBlock::ColorOf(int index) const {
  const std::optional<Color>& marked = characters_[index].color;
  // The style's alpha also scales marked colours, so fading the style fades the whole text.
  return marked ? marked->WithAlpha(marked->a * style_.color.a) : style_.color;
}

// The outline lies under the letter too, so it must fade sooner or a fading text would turn dark.
float TextBlock::OutlineAlpha(int index) const {
  // At alpha 0.5 the outline keeps a quarter of its own alpha.
  const float alpha = ColorOf(index).a;
  return style_.outlineColor.a * alpha * alpha;
}

void TextBlock::AddGlyph(int index, float spreadInEms, Color color) {
  const StyledCharacter& character = characters_[index];
  if (IsBlank(character.code)) return;
  const float pixels = character.size * Layout().scale * meshPixelsPerUnit_;
  // Glyphs are rendered at whole pixel sizes. A letter of size 32 at 1.5 pixels per unit is
  // rendered at 48, and an outline of 0.14 ems then spreads by 6.72 pixels, with 0.96 more if it
  // is bold.
  const float rendered = std::clamp<float>(std::round(pixels), 1, GlyphCache::kLargestPixelSize);
  const float spread = (spreadInEms + (character.bold ? kBoldSpread : 0)) * rendered;
  const GlyphCache::Glyph glyph = GlyphCache::Get().Find(character.code, static_cast<int>(rendered), spread);

  // One texel to a pixel, unless the letter is larger than any that is rendered.
  const float stretch = rendered == GlyphCache::kLargestPixelSize ? pixels / rendered : 1;
  const float shift = index >= typedLineShift_.first ? typedLineShift_.second : 0;
  const Vec2 pen = (Layout().pens[index] + Vec2{shift, 0}) * meshPixelsPerUnit_;
  // Corners are rounded in pixels and only then divided back into local units, which keeps texels
  // on the pixel grid.
  const Vec2 corner{std::round(pen.x), std::round(pen.y)};
  mesh_.AddRect({(corner + glyph.area.min * stretch) / meshPixelsPerUnit_,
                 (corner + glyph.area.max * stretch) / meshPixelsPerUnit_},
                glyph.uv, color);
}

void TextBlock::Draw(DrawList& list, const Affine& toWorld, Color tint) {
  if (characters_.empty() || tint.a <= 0) return;
  Affine snapped = toWorld;
  // The mesh's corners are whole pixels away from its origin, so the origin has to be on a pixel
  // as well.
  snapped.origin = list.SnapToPixel(toWorld.origin);
  list.Add(MeshFor(list.PixelsPerUnit(toWorld)), placed_, snapped, tint);
}

}  // namespace scrapline
