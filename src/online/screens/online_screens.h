#pragma once

namespace scrapline {

// Lets the built-in services draw their house ads, the banner and the account chooser in the current world.
void RegisterOnlineScreens();

}  // namespace scrapline
