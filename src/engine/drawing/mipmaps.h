#pragma once

struct SDL_Texture;

namespace scrapline {

// Lets a texture that no longer changes be drawn far below its size without jagged edges. Art is baked for a phone's
// screen, and a desktop window is less than half as wide. Does nothing with a renderer other than OpenGL.
void AddMipmaps(SDL_Texture* texture);

}  // namespace scrapline
