#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/ui/mesh_effect.h"

namespace scrapline {

// A soft outline around the text or image on its object: rings of shifted copies behind it, out to `effectDistance`,
// in `effectColor` at 80 % of its alpha. Images get fewer copies than texts. The colour multiplies the picture, so a
// light outline works only on a white one.
class CircleOutline : public ShadowEffect {
 public:
  static constexpr int LUT_SIZE = 360;
  static constexpr std::size_t MAX_CACHED_VERTICES = 5000;
  static constexpr std::size_t LARGE_IMAGE_VERTEX_THRESHOLD = 1000;

  // From tables of whole degrees; halves go to the even one.
  static float FastSin(float degrees);
  static float FastCos(float degrees);

  int circleCount() const { return m_circleCount; }
  int firstSample() const { return m_firstSample; }
  int sampleIncrement() const { return m_sampleIncrement; }
  void SetCircleCount(int rings) { m_circleCount = std::max(rings, 1); }
  void SetFirstSample(int copies) { m_firstSample = std::max(copies, 2); }
  void SetSampleIncrement(int copies) { m_sampleIncrement = std::max(copies, 1); }

  void ModifyVertices(std::vector<Vertex>& vertices) override;

  bool m_useForImages = true;
  int m_imageMaxCircles = 1;
  int m_imageMaxSamples = 4;

 private:
  // What the image outline in `m_outlineVerts` was made from.
  struct CacheKey {
    std::vector<Vertex> source;
    Vec2 distance;
    Color color;
    int rings = 0;
    int samples = 0;
  };

  void ProcessTextVertices(const std::vector<Vertex>& source);
  void ProcessImageVertices(const std::vector<Vertex>& source);
  bool IsCached(const std::vector<Vertex>& source, int rings, int samples) const;
  Vec2 Shift(int ring, int rings, float degrees) const;
  void ApplyShadowOptimized(const std::vector<Vertex>& source, Vec2 shift);

  int m_circleCount = 2;
  int m_firstSample = 4;
  int m_sampleIncrement = 2;
  std::vector<Vertex> m_outlineVerts;
  std::optional<CacheKey> cacheKey_;
};

}  // namespace scrapline
