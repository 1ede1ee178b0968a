#pragma once

namespace scrapline {

// From now on the heap keeps the pages that it frees until ReturnFreeMemory: left to itself, it hands them back to the
// system whenever a large block at its top is freed, and takes them again for the next, which costs milliseconds in
// the middle of a frame.
void KeepFreeMemoryUntilAsked();

// Hands the heap's unused pages back to the system. It takes a moment, so it belongs between two scenes.
void ReturnFreeMemory();

}  // namespace scrapline
