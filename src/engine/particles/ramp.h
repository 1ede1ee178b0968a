#pragma once

#include <initializer_list>
#include <vector>

#include "base/vec2.h"

namespace scrapline {

// A value that changes over a lifetime, in straight lines between keys, and holds before the first and after the last.
template <class T>
class Ramp {
 public:
  struct Key {
    float time;  // 0 to 1, rising from key to key
    T value;
  };

  Ramp(std::initializer_list<Key> keys) : keys_(keys) {}

  T At(float time) const {
    const Key* before = &keys_.at(0);
    for (const Key& key : keys_) {
      if (key.time > time) return Lerp(before->value, key.value, InverseLerp(before->time, key.time, time));
      before = &key;
    }
    return before->value;
  }

 private:
  std::vector<Key> keys_;
};

}  // namespace scrapline
