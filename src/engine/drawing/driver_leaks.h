#pragma once

namespace scrapline {

// The graphics driver keeps allocations in its globals, which the leak checker reports once the driver has been
// unloaded. Call this after making a renderer. Does nothing when no leak checker is running.
void KeepDriverLoadedForLeakCheck();

}  // namespace scrapline
