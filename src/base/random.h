#pragma once

#include <cstdint>
#include <stdexcept>

#include "base/vec2.h"

namespace scrapline {

// A small generator whose sequence depends on its seed alone, on every platform.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : state_(seed) {}

  // The main thread's generator for everything that affects play.
  static Random& Play();
  // The main thread's generator for what is only seen or heard, so that a new effect never changes a run.
  static Random& Cosmetic();

  void Seed(std::uint64_t seed) { state_ = seed; }
  std::uint64_t Next();

  // From 0 up to, but not including, 1.
  float Value();
  // From `min` up to, but not including, `max`; `min` when they are equal.
  int Int(int min, int max);
  float Range(float min, float max) { return Lerp(min, max, Value()); }
  Vec2 InsideUnitCircle();

  // One element of a non-empty list.
  template <class List>
  const auto& Pick(const List& list) {
    if (list.empty()) throw std::out_of_range("nothing to pick from");
    return list[static_cast<std::size_t>(Int(0, static_cast<int>(list.size())))];
  }

 private:
  std::uint64_t state_;
};

}  // namespace scrapline
