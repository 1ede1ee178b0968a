#pragma once

#include <initializer_list>
#include <vector>

namespace scrapline {

// After Linear, each family comes as In, Out, InOut.
// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InExpo, OutExpo, InOutExpo,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

// Maps 0 to 0 and 1 to 1; some eases overshoot in between.
float Eased(Ease ease, float t);

// A value over time, through keys in rising order of time. It is level before the first key and after the last.
class Curve {
 public:
  struct Key {
    float time;
    float value;
    Ease ease = Ease::InOutSine;  // of the way from the key before
  };

  Curve() = default;
  Curve(std::initializer_list<Key> keys) : keys_(keys) {}

  // An empty curve is the straight line from 0 to 1.
  float Evaluate(float time) const;

 private:
  std::vector<Key> keys_;
};

}  // namespace scrapline
