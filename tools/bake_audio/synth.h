#pragma once

#include "recipe.h"
#include "samples.h"

namespace scrapline {

// One note, held for `seconds` and left to ring out. It starts and ends at zero, and is the same on every run.
Samples RenderNote(const Instrument& instrument, float hertz, float seconds);

}  // namespace scrapline
