#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "base/random.h"

namespace scrapline::Varnholt {

// A generator seeded from the device, which leaves the game's own sequences alone.
Random FreshRandom();

// Up to `count` elements, in a new random order each time it is gone through.
template <class T>
class Shuffled {
 public:
  Shuffled(std::vector<T> elements, int count)
      : elements_(std::move(elements)), count_(std::clamp(count, 0, static_cast<int>(elements_.size()))) {}

  auto begin() {
    Random random = FreshRandom();
    const auto first = elements_.begin();
    for (int i = 0; i < count_; ++i)
      std::iter_swap(first + i, first + random.Int(i, static_cast<int>(elements_.size())));
    return first;
  }
  auto end() { return elements_.begin() + count_; }

 private:
  std::vector<T> elements_;
  int count_;
};

class EnumerableExtension {
 public:
  template <class Source>
  static auto Shuffle(const Source& source) {
    return PickRandom(source, std::numeric_limits<int>::max());
  }

  template <class Source>
  static auto PickRandom(const Source& source, int count) {
    return Shuffled<typename Source::value_type>({source.begin(), source.end()}, count);
  }

  // Throws for an empty source.
  template <class Source>
  static typename Source::value_type PickRandom(const Source& source) {
    for (const auto& element : PickRandom(source, 1)) return element;
    throw std::out_of_range("nothing to pick from");
  }
};

}  // namespace scrapline::Varnholt
