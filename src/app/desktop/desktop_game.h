#pragma once

namespace scrapline {

struct DeviceOptions;

// Plays the game in a window, in real time, until the player quits.
void RunDesktopGame(const DeviceOptions& options);

}  // namespace scrapline
