#pragma once

namespace scrapline {

// Hands the heap's unused pages back to the system. It takes a moment, so it belongs between two scenes.
void ReturnFreeMemory();

}  // namespace scrapline
