// What gives a sound its surroundings. Both return only the reflections, which outlast the sound.
#pragma once

#include <array>

#include "samples.h"

namespace scrapline {

using Stereo = std::array<Samples, 2>;

// The reverberation of a middling hall.
Stereo Room(const Samples& sound);

// Ever duller and fainter repeats, `delay` samples apart, from left and right in turn.
Stereo Echo(const Samples& sound, std::size_t delay);

}  // namespace scrapline
