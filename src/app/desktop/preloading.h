#pragma once

namespace scrapline {

class WindowRenderer;

// Has the essential atlases' pages decoded in the background, so that no screen stalls on first showing them.
// Call it before the first frame. Without a graphics card pages stay lazy: together they would fill 200 MB.
void PreloadAtlases(WindowRenderer& renderer);

}  // namespace scrapline
