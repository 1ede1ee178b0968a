#include "engine/text/fonts.h"

#include "base/log.h"

namespace scrapline {
namespace {

constexpr char32_t kStandIn = U'?';

// How far each font's strokes are thickened, in ems, so that the three stand side by side at one weight. The
// fallback has only a regular weight.
constexpr float kMainWeight = 0.012F;
constexpr float kCyrillicWeight = 0.012F;
constexpr float kFallbackWeight = 0.017F;

bool IsCyrillic(char32_t code) { return code >= 0x0400 && code <= 0x052F; }

// A measured pair that is narrower than this has been made a ligature, which is not what gets drawn.
constexpr float kTightestKerning = -0.2F;

// For each offset within `reach`, how much a pixel there gains from an edge that spreads by `radius`.
std::vector<float> Brush(int reach, float radius) {
  std::vector<float> brush;
  for (int y = -reach; y <= reach; ++y) {
    for (int x = -reach; x <= reach; ++x) brush.push_back(radius - std::sqrt(static_cast<float>(x * x + y * y)));
  }
  return brush;
}

bool IsDeepInside(const Coverage& glyph, int x, int y) {
  if (x == 0 || y == 0 || x == glyph.width - 1 || y == glyph.height - 1) return false;
  const float* at = &glyph.values[y * glyph.width + x];
  return at[0] == 1 && at[-1] == 1 && at[1] == 1 && at[-glyph.width] == 1 && at[glyph.width] == 1;
}

// A pixel's coverage tells how far within it the edge lies, so the spread edge is as smooth as the original.
Coverage Spread(const Coverage& glyph, float radius) {
  if (glyph.values.empty()) return glyph;
  const auto reach = static_cast<int>(std::ceil(radius));
  const int side = 2 * reach + 1;
  const std::vector<float> brush = Brush(reach, radius);
  Coverage spread{glyph.left - reach, glyph.top + reach, glyph.width + 2 * reach, glyph.height + 2 * reach};
  spread.values.resize(static_cast<std::size_t>(spread.width) * spread.height);

  for (int y = 0; y < glyph.height; ++y) {
    for (int x = 0; x < glyph.width; ++x) {
      const float covered = glyph.values[y * glyph.width + x];
      if (IsDeepInside(glyph, x, y)) {
        spread.values[(y + reach) * spread.width + x + reach] = 1;
      } else if (covered > 0) {
        for (int row = 0; row < side; ++row) {
          float* target = &spread.values[(y + row) * spread.width + x];
          for (int i = 0; i < side; ++i) target[i] = std::max(target[i], covered + brush[row * side + i]);
        }
      }
    }
  }
  for (float& value : spread.values) value = std::min(value, 1.0F);
  return spread;
}

}  // namespace

Fonts::Fonts()
    : main_("Comfortaa", "Bold"), cyrillic_("Manrope", "SemiBold"), fallback_("WenQuanYi Micro Hei", "Regular") {}

FontFace* Fonts::FaceFor(char32_t code) {
  if (IsCyrillic(code) && cyrillic_.Has(code)) return &cyrillic_;
  if (main_.Has(code)) return &main_;
  return fallback_.Has(code) ? &fallback_ : nullptr;
}

const Fonts::Character& Fonts::Describe(char32_t code) {
  const auto [entry, isNew] = characters_.try_emplace(code);
  Character& character = entry->second;
  if (isNew) {
    character.face = FaceFor(code);
    character.advance = character.face ? character.face->Advance(code) : main_.Advance(kStandIn);
  }
  return character;
}

void Fonts::ReportIfMissing(char32_t code) {
  if (!Has(code) && reported_.insert(code).second) LogError("Missing glyph: U+{:04X}", static_cast<unsigned>(code));
}

float Fonts::Advance(char32_t code) { return Describe(code).advance; }

// Only within one face: a pair across two has no kerning of its own. The fallback's pairs are not measured.
float Fonts::Kerning(char32_t left, char32_t right) {
  FontFace* face = Describe(left).face;
  if (face != Describe(right).face || (face != &main_ && face != &cyrillic_)) return 0;
  const auto [entry, isNew] = kernings_.try_emplace({left, right});
  if (isNew) {
    const float measured = face->Kerning(left, right);
    entry->second = measured < kTightestKerning ? 0 : measured;
  }
  return entry->second;
}

Coverage Fonts::Render(char32_t code, int pixelSize, float spread) {
  if (!Has(code)) code = kStandIn;
  FontFace& face = *Describe(code).face;
  const float weight = &face == &main_ ? kMainWeight : &face == &cyrillic_ ? kCyrillicWeight : kFallbackWeight;
  return Spread(face.Render(code, pixelSize), spread + weight * pixelSize);
}

}  // namespace scrapline
