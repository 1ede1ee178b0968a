#pragma once

namespace scrapline {

class WindowRenderer;

// Has the essential atlases' pages decoded in the background, so that no screen stalls on first showing them.
// Call it before the first frame. Without a graphics card, where they would fill 200 MB, only the lobby's are.
void PreloadAtlases(WindowRenderer& renderer);

}  // namespace scrapline
