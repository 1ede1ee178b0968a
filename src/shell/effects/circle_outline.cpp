/*
 * Draws an outline by adding shifted, recoloured copies of a mesh in front of its own vertices in
 * the list, so that they are drawn behind it. ModifyVertices picks the text or the image path, and
 * both fill the shared `m_outlineVerts`. Text is worked out anew each time; an image outline is
 * reused while its source and settings stay the same. Shift places a copy on its ring, with sines
 * and cosines from tables.
 */
#include "shell/effects/circle_outline.h"

#include <array>

#include "engine/ui/image.h"

namespace scrapline {
namespace {

constexpr float kAlphaShare = 0.8F;
constexpr int kLargeImageSamples = 4;

using Table = std::array<float, CircleOutline::LUT_SIZE>;

Table Tabulate(float (*function)(float)) {
  Table table{};
  for (std::size_t degree = 0; degree < table.size(); ++degree) {
    table[degree] = function(static_cast<float>(degree) * kRadiansPerDegree);
  }
  return table;
}

// The remainder keeps the sign of the angle, so negative results are moved up by a full turn: -90
// reads entry 270, while 359.6 rounds to 360 and reads entry 0.
float LookUp(const Table& table, float degrees) {
  const long whole = std::lrint(degrees) % CircleOutline::LUT_SIZE;
  return table[static_cast<std::size_t>(whole < 0 ? whole + CircleOutline::LUT_SIZE : whole)];
}

}  // namespace

float CircleOutline::FastSin(float degrees) {
  // Filled on the first call and shared by all outlines.
  static const Table SinLUT = Tabulate([](float radians) { return std::sin(radians); });
  return LookUp(SinLUT, degrees);
}

float CircleOutline::FastCos(float degrees) {
  static const Table CosLUT = Tabulate([](float radians) { return std::cos(radians); });
  return LookUp(CosLUT, degrees);
}

void CircleOutline::ModifyVertices(std::vector<Vertex>& vertices) {
  if (!IsActiveAndEnabled() || vertices.empty()) return;
  if (!Object().GetComponent<Image>()) {
    ProcessTextVertices(vertices);
  } else if (m_useForImages) {
    ProcessImageVertices(vertices);
  } else {
    return;
  }
  vertices.insert(vertices.begin(), m_outlineVerts.begin(), m_outlineVerts.end());
}

// Odd rings are turned by half a step, and outer rings leave out their last copies.
void CircleOutline::ProcessTextVertices(const std::vector<Vertex>& source) {
  // The buffer is about to hold a text outline, so a key left from an image would no longer
  // describe it.
  cacheKey_.reset();
  m_outlineVerts.clear();
  // With the default settings, ring 1 has 4 copies at 45, 135, 225 and 315 degrees. Ring 2 has a
  // step of 60 but drops one of its 6 copies, leaving 0 to 240. That makes 9 copies of the text.
  for (int ring = 1, samples = m_firstSample; ring <= m_circleCount; ++ring, samples += m_sampleIncrement) {
    const float step = 360 / static_cast<float>(samples);
    const float first = ring % 2 == 1 ? step / 2 : 0;
    for (int copy = 0; copy < std::max(samples - ring / 2, 2); ++copy) {
      ApplyShadowOptimized(source, Shift(ring, m_circleCount, first + step * static_cast<float>(copy)));
    }
  }
}

void CircleOutline::ProcessImageVertices(const std::vector<Vertex>& source) {
  // Past the threshold the image settings no longer count: one ring of four copies keeps the added
  // vertices at four times the source.
  const bool large = source.size() > LARGE_IMAGE_VERTEX_THRESHOLD;
  const int rings = large ? 1 : std::min(m_circleCount, m_imageMaxCircles);
  const int samples = large ? kLargeImageSamples : std::min(m_firstSample, m_imageMaxSamples);
  if (IsCached(source, rings, samples)) return;

  m_outlineVerts.clear();
  for (int ring = 1; ring <= rings; ++ring) {
    for (int copy = 0; copy < samples; ++copy) {
      ApplyShadowOptimized(source, Shift(ring, rings, static_cast<float>(copy * 360) / static_cast<float>(samples)));
    }
  }
  // Cleared even when the new outline is too large to keep, since the old key would not match the
  // buffer any more.
  cacheKey_.reset();
  if (m_outlineVerts.size() <= MAX_CACHED_VERTICES) cacheKey_ = {source, effectDistance, effectColor, rings, samples};
}

// The vertices themselves are compared: another sprite or fill can have the same size and count.
bool CircleOutline::IsCached(const std::vector<Vertex>& source, int rings, int samples) const {
  // Vertex colours are left out, because the copies take theirs from `effectColor` alone.
  const auto sameShape = [](const Vertex& a, const Vertex& b) { return a.position == b.position && a.uv == b.uv; };
  return cacheKey_ && cacheKey_->distance == effectDistance && cacheKey_->color == effectColor &&
         cacheKey_->rings == rings && cacheKey_->samples == samples &&
         std::ranges::equal(cacheKey_->source, source, sameShape);
}

Vec2 CircleOutline::Shift(int ring, int rings, float degrees) const {
  // Rings are evenly spaced and the last lies at the full distance: of two rings at distance 4,
  // the first is at 2.
  const Vec2 radius = effectDistance / static_cast<float>(rings) * static_cast<float>(ring);
  return radius * Vec2{FastCos(degrees), FastSin(degrees)};
}

void CircleOutline::ApplyShadowOptimized(const std::vector<Vertex>& source, Vec2 shift) {
  const float alphaByte = Rgba8::From(effectColor).a;
  // Alpha is cut to a whole byte step: 128 gives 102.4, which becomes 102 / 255.
  const Color color = effectColor.WithAlpha(std::trunc(alphaByte * kAlphaShare) / 255);
  for (const Vertex& vertex : source) m_outlineVerts.push_back({vertex.position + shift, vertex.uv, color});
}

}  // namespace scrapline
