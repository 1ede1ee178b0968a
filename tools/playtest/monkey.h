#pragma once

#include "base/random.h"
#include "base/seconds.h"

namespace scrapline {

class Driver;

// Taps, holds, drags, goes back and pauses at random for that long, and leaves the game in the foreground.
// `random` must be its own, so that it draws nothing from the game's.
void PlayLikeAMonkey(Driver& driver, Random& random, Seconds length);

}  // namespace scrapline
