/*
 * Finds the main colours of a sprite and varies colours for single shards. GetTopColorsFast
 * samples a grid, drops points that fail Counts, merges near shades with Reduced and ranks the
 * tallies. The two variation functions go through hue, saturation and value, so that they can
 * change richness and brightness separately, and take their chances from the cosmetic random
 * source.
 */
#include "gameplay/debris/debris_colors.h"

#include <algorithm>
#include <array>

#include "base/log.h"
#include "base/random.h"

namespace scrapline {
namespace {

// What a sampled point must have to count, from 0 to 255. Brightness is the mean of red, green and blue.
constexpr int kMinAlpha = 128;
constexpr int kMinBrightness = 32;
constexpr int kMaxBrightness = 240;
// The outline of all the art is just bright enough to count, and would turn most debris black.
constexpr Color kInk = Color::Hex(0x1b1b2f);
// About 7 steps of 255. The ink's channels are 27, 27 and 47, a sum of 101 against the least of
// 96, so the brightness test alone would let it through.
constexpr float kInkTolerance = 0.03F;

constexpr std::array<Rgba8, 3> kDefaultColors{{{120, 80, 60, 255}, {100, 100, 100, 255}, {140, 120, 80, 255}}};
constexpr std::array<Color, 5> kStoneColors{
    {{0.7F, 0.6F, 0.5F}, {0.6F, 0.6F, 0.6F}, {0.8F, 0.7F, 0.5F}, {0.5F, 0.4F, 0.3F}, {0.7F, 0.7F, 0.7F}}};

// Each from 0 to 1.
struct Hsv {
  float hue;
  float saturation;
  float value;
};

Hsv ToHsv(Color color) {
  const float most = std::max({color.r, color.g, color.b});
  const float spread = most - std::min({color.r, color.g, color.b});
  // Greys leave here, black among them, so neither division below meets a zero.
  if (spread == 0) return {0, 0, most};
  // The hue in sixths of the circle. The 6 keeps reds that lean to blue positive: (1, 0, 0.5)
  // gives 6 - 0.5 = 5.5, while a pure red gives 6, which `fmod` turns into 0.
  const float sixths = most == color.r   ? 6 + (color.g - color.b) / spread
                       : most == color.g ? 2 + (color.b - color.r) / spread
                                         : 4 + (color.r - color.g) / spread;
  return {std::fmod(sixths, 6.0F) / 6, spread / most, most};
}

// Clamps all three first.
Color FromHsv(Hsv hsv) {
  // One formula serves all channels, each with its own offset into the circle. For pure red, hue
  // 0, the offsets 5, 3 and 1 give minimums of -1, 1 and 1, clamped to 0, 1 and 1, hence red 1,
  // green 0 and blue 0.
  const auto channel = [&hsv](float offset) {
    const float sixths = std::fmod(offset + Clamp01(hsv.hue) * 6, 6.0F);
    return Clamp01(hsv.value) * (1 - Clamp01(hsv.saturation) * Clamp01(std::min(sixths, 4 - sixths)));
  };
  return {channel(5), channel(3), channel(1)};
}

bool Counts(Rgba8 pixel) {
  const int sum = pixel.r + pixel.g + pixel.b;
  return pixel.a >= kMinAlpha && sum >= 3 * kMinBrightness && sum <= 3 * kMaxBrightness &&
         !IsColorSimilar(pixel.ToColor(), kInk, kInkTolerance);
}

// Merges shades that differ only in the lower four bits: 120 and 125 both become 112. Alpha is
// made equal too, or the same colour at two opacities would be tallied twice.
Rgba8 Reduced(Rgba8 pixel) {
  const auto upperBits = [](std::uint8_t channel) { return static_cast<std::uint8_t>(channel & 0xF0); };
  return {upperBits(pixel.r), upperBits(pixel.g), upperBits(pixel.b), 255};
}

struct Tally {
  Rgba8 color;
  int count = 0;
};

// In the order in which the colours are met, from the lowest row up.
std::vector<Tally> TallyColors(const Sprite& sprite, int gridSize) {
  const Bitmap& page = sprite.texture->Pixels();
  const PixelRect& area = sprite.texels;
  std::vector<Tally> tallies;
  for (int row = 0; row < gridSize; ++row) {
    for (int column = 0; column < gridSize; ++column) {
      // The grid spans the page, so a sprite gets points by its share of it. A grid of 32 on a
      // page of 1024 steps 32 texels, which gives a sprite of 128 by 128 about 16 points and a
      // tiny one perhaps none.
      const int x = column * page.Width() / gridSize;
      const int y = page.Height() - 1 - row * page.Height() / gridSize;
      const bool onSprite = x >= area.x && x <= area.x + area.width && y >= area.y - 1 && y < area.y + area.height;
      if (!onSprite || !Counts(page.At(x, y))) continue;
      const Rgba8 color = Reduced(page.At(x, y));
      const auto known = std::find_if(tallies.begin(), tallies.end(), [&](const Tally& t) { return t.color == color; });
      ++(known == tallies.end() ? tallies.emplace_back(Tally{color}) : *known).count;
    }
  }
  return tallies;
}

}  // namespace

std::vector<Rgba8> GetTopColorsFast(const SpriteRef& sprite, int targetSize, int topN) {
  if (!sprite || !sprite->texture) return {Rgba8::From(kWhite)};
  std::vector<Tally> tallies;
  try {
    tallies = TallyColors(*sprite, targetSize);
  } catch (const std::exception& failure) {
    LogWarning("GetTopColorsFast 실패: {}", failure.what());
    return {Rgba8::From(kWhite)};
  }
  if (tallies.empty()) {
    LogWarning("스프라이트 '{}'에서 유효한 색상을 찾을 수 없습니다. 기본 색상을 사용합니다.", sprite->name);
    return {kDefaultColors.begin(), kDefaultColors.end()};
  }

  // Stable, so colours with equal counts keep the order in which they were met and the result is
  // the same each time.
  std::stable_sort(tallies.begin(), tallies.end(), [](const Tally& a, const Tally& b) { return a.count > b.count; });
  std::vector<Rgba8> colors;
  for (const Tally& tally : tallies) {
    if (std::ssize(colors) < topN) colors.push_back(tally.color);
  }
  return colors;
}

Color GetRealisticDebrisColor(Color baseColor) {
  Random& random = Random::Cosmetic();
  const Hsv base = ToHsv(baseColor);
  // White has no saturation to raise and would only turn grey, so a base with all channels above
  // 0.9 takes a stone colour instead.
  const Color color =
      IsColorSimilar(baseColor, kWhite, 0.1F)
          ? random.Pick(kStoneColors)
          : FromHsv({base.hue, base.saturation * random.Range(1, 1.2F), base.value * random.Range(0.7F, 0.9F)});
  return IsTooLight(color) ? color * 0.85F : color;
}

Color GetVariatedColor(Color baseColor) {
  Random& random = Random::Cosmetic();
  const Hsv base = ToHsv(baseColor);
  return FromHsv({base.hue + random.Range(-0.1F, 0.1F), base.saturation + random.Range(-0.2F, 0.2F),
                  base.value + random.Range(-0.3F, 0.1F)});
}

bool IsColorSimilar(Color a, Color b, float threshold) {
  // Strictly less: with a threshold of 0 not even equal colours are similar.
  return std::abs(a.r - b.r) < threshold && std::abs(a.g - b.g) < threshold && std::abs(a.b - b.b) < threshold;
}

bool IsTooLight(Color color) { return (color.r + color.g + color.b) / 3 > 0.9F; }

}  // namespace scrapline
