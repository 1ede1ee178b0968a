// One channel of sound, and what is done to it as a whole.
#pragma once

#include <cstddef>
#include <vector>

namespace scrapline {

constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

std::size_t SampleCount(double seconds);
float FromDecibels(float level);

// Adds `sound` from `offset` on, making `mix` longer when needed.
void Add(Samples& mix, const Samples& sound, std::size_t offset, float gain);
// Cuts a loop to `length`; whatever rang past its end sounds over its beginning.
void Wrap(Samples& loop, std::size_t length);

// The root mean square of the loudest stretch of `windowSeconds`. Throws for silence.
float Loudness(const Samples& sound, double windowSeconds);
// Multiplies by `gain`, rounding off the peaks so that none reaches full scale.
void Amplify(Samples& sound, float gain);

}  // namespace scrapline
