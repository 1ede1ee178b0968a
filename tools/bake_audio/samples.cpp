/*
 * Works on whole buffers in place, mixing them, folding a loop's tail and measuring or setting
 * loudness. Add may lengthen its target, while Amplify keeps the length.
 */
#include "samples.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace scrapline {
namespace {

constexpr float kKnee = 0.65f;
constexpr float kCeiling = 0.93f;

}  // namespace

std::size_t SampleCount(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kSampleRate)); }

float FromDecibels(float level) { return std::pow(10.f, level / 20); }

void Add(Samples& mix, const Samples& sound, std::size_t offset, float gain) {
  mix.resize(std::max(mix.size(), offset + sound.size()));
  for (std::size_t i = 0; i < sound.size(); ++i) mix[offset + i] += sound[i] * gain;
}

void Wrap(Samples& loop, std::size_t length) {
  // The modulo lets a tail longer than the loop fold over it several times.
  for (std::size_t i = length; i < loop.size(); ++i) loop[i % length] += loop[i];
  loop.resize(length);
}

float Loudness(const Samples& sound, double windowSeconds) {
  const std::size_t window = SampleCount(windowSeconds);
  double energy = 0;
  double most = 0;
  for (std::size_t i = 0; i < sound.size(); ++i) {
    energy += sound[i] * sound[i];
    // A running sum drops the sample that leaves the window. A sound shorter than the window is
    // still divided by the full window, so it measures quieter.
    if (i >= window) energy -= sound[i - window] * sound[i - window];
    most = std::max(most, energy);
  }
  if (most == 0) throw std::runtime_error("something in it never sounds");
  return static_cast<float>(std::sqrt(most / window));
}

void Amplify(Samples& sound, float gain) {
  constexpr float kRoom = kCeiling - kKnee;
  for (float& sample : sound) {
    sample *= gain;
    const float excess = std::abs(sample) - kKnee;
    // The curve leaves the knee with slope 1, so there is no corner. A scaled sample of 1.0
    // exceeds it by 0.35 and becomes 0.65 + 0.28 * tanh(1.25), about 0.89.
    if (excess > 0) sample = std::copysign(kKnee + kRoom * std::tanh(excess / kRoom), sample);
  }
}

}  // namespace scrapline
