/*
 * Draws numbers from one 64-bit state that Next moves on; the other draws are built on Next, so
 * results depend on the seed and on how many draws came before.
 */
#include "base/random.h"

namespace scrapline {

Random& Random::Play() {
  static Random generator;
  return generator;
}

Random& Random::Cosmetic() {
  static Random generator;
  return generator;
}

// SplitMix64: neighbouring seeds give unrelated sequences, so it can be reseeded before every draw.
std::uint64_t Random::Next() {
  std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return bits ^ (bits >> 31);
}

// Keeps 24 bits, as many as a float holds exactly, so the result cannot round up to 1.
float Random::Value() { return static_cast<float>(Next() >> 40) * 0x1p-24F; }

int Random::Int(int min, int max) {
  // In 64 bits, since the distance between two ints may not fit an int.
  const std::int64_t span = std::int64_t{max} - min;
  // Uses up no draw.
  if (span == 0) return min;
  // A `max` below `min` counts downwards: Int(5, 2) gives 5, 4 or 3.
  return static_cast<int>(min + static_cast<std::int64_t>(Next() >> 1) % std::abs(span) * (span < 0 ? -1 : 1));
}

Vec2 Random::InsideUnitCircle() {
  // The root spreads the points evenly over the area; a plain radius would crowd them at the
  // centre.
  const float radius = std::sqrt(Value());
  return Vec2::FromAngle(Range(0, 360)) * radius;
}

}  // namespace scrapline
