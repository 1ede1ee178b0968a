// Turns whole recipes into finished clips at the levels they ask for.
#pragma once

#include "recipe.h"
#include "space.h"

namespace scrapline {

// Mono, starting and ending at zero.
Samples MixEffect(const Effect& effect, const Recipes& recipes);

// A loop: the last notes and their reflections ring on into its beginning.
Stereo MixTrack(const Track& track, const Recipes& recipes);

}  // namespace scrapline
