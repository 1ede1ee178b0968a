#include "engine/drawing/mipmaps.h"

#include <SDL_opengl.h>
#include <SDL_render.h>

namespace scrapline {
namespace {

// A quarter of the size. Beyond that, the margins between an atlas's sprites are too narrow.
constexpr GLint kSmallestLevel = 2;
// Takes a smaller level only when it need not be magnified, which would blur.
constexpr GLfloat kSharpeningBias = -0.5F;

template <class Function>
Function* Find(const char* name) {
  return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

}  // namespace

void AddMipmaps(SDL_Texture* texture) {
  float width = 0;
  float height = 0;
  if (SDL_GL_BindTexture(texture, &width, &height) != 0) return;
  // Other extents mean an old driver's padded or rectangle texture.
  const bool isPlain = width == 1 && height == 1;
  if (isPlain && SDL_GL_ExtensionSupported("GL_ARB_framebuffer_object")) {
    auto* setInteger = Find<decltype(glTexParameteri)>("glTexParameteri");
    setInteger(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kSmallestLevel);
    Find<void(GLenum)>("glGenerateMipmap")(GL_TEXTURE_2D);
    setInteger(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    Find<decltype(glTexParameterf)>("glTexParameterf")(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kSharpeningBias);
  }
  SDL_GL_UnbindTexture(texture);
}

}  // namespace scrapline
