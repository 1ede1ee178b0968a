#include "engine/text/font_face.h"

#include <SDL_ttf.h>
#include <fmt/core.h>
#include <fontconfig/fontconfig.h>

#include <stdexcept>
#include <utility>

#include "engine/drawing/bitmap.h"
#include "engine/drawing/surface.h"
#include "engine/text/utf8.h"

namespace scrapline {
namespace {

// Metrics come in whole pixels; at this size their rounding does not show.
constexpr int kMeasuringSize = 1000;

struct FontFile {
  std::string path;
  int index = 0;
};

// Lists rather than matches: a match would answer with some other font when this one is missing.
FontFile Locate(const std::string& family, const std::string& style) {
  const std::unique_ptr<FcConfig, void (*)(FcConfig*)> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
  const std::unique_ptr<FcPattern, void (*)(FcPattern*)> wanted(
      FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.c_str(), FC_STYLE, FcTypeString, style.c_str(), nullptr),
      FcPatternDestroy);
  const std::unique_ptr<FcObjectSet, void (*)(FcObjectSet*)> fields(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr),
                                                                    FcObjectSetDestroy);
  const std::unique_ptr<FcFontSet, void (*)(FcFontSet*)> found(FcFontList(config.get(), wanted.get(), fields.get()),
                                                               FcFontSetDestroy);
  FcChar8* path = nullptr;
  if (!found || found->nfont == 0 || FcPatternGetString(found->fonts[0], FC_FILE, 0, &path) != FcResultMatch) {
    throw std::runtime_error(fmt::format("The font {} {} is not installed", family, style));
  }
  FontFile file{reinterpret_cast<const char*>(path)};
  FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &file.index);
  return file;
}

// Each open font holds the library open.
TTF_Font* Open(const FontFile& file) {
  if (TTF_Init() != 0) throw std::runtime_error(fmt::format("Cannot draw text: {}", TTF_GetError()));
  TTF_Font* font = TTF_OpenFontIndex(file.path.c_str(), kMeasuringSize, file.index);
  if (!font) {
    TTF_Quit();
    throw std::runtime_error(fmt::format("Cannot read the font {}: {}", file.path, TTF_GetError()));
  }
  TTF_SetFontHinting(font, TTF_HINTING_NONE);
  return font;
}

int AlphaAt(const SDL_Surface& argb, int x, int y) {
  const auto* row = reinterpret_cast<const Uint32*>(static_cast<const char*>(argb.pixels) + y * argb.pitch);
  return static_cast<int>(row[x] >> 24);
}

PixelRect InkOf(const SDL_Surface& argb) {
  int left = argb.w, top = argb.h, right = 0, bottom = 0;
  for (int y = 0; y < argb.h; ++y) {
    for (int x = 0; x < argb.w; ++x) {
      if (AlphaAt(argb, x, y) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = y + 1;
    }
  }
  return {left, top, right - left, bottom - top};
}

}  // namespace

void FontFace::Close::operator()(TTF_Font* font) const {
  TTF_CloseFont(font);
  TTF_Quit();
}

FontFace::FontFace(const std::string& family, const std::string& style) {
  const FontFile file = Locate(family, style);
  measuring_.reset(Open(file));
  rendering_.reset(Open(file));
}

bool FontFace::Has(char32_t code) const { return TTF_GlyphIsProvided32(measuring_.get(), code) != 0; }

float FontFace::Advance(char32_t code) const {
  int advance = 0;
  TTF_GlyphMetrics32(measuring_.get(), code, nullptr, nullptr, nullptr, nullptr, &advance);
  return static_cast<float>(advance) / kMeasuringSize;
}

// The library has no direct way to ask for OpenType kerning, but it applies it when it measures a text. The bars
// keep overhanging ink out of the measure.
float FontFace::Kerning(char32_t left, char32_t right) const {
  const auto widthOf = [this](std::u32string_view codes) {
    std::string text;
    for (const char32_t code : codes) AppendCharacter(text, code);
    int width = 0;
    TTF_SizeUTF8(measuring_.get(), text.c_str(), &width, nullptr);
    return static_cast<float>(width) / kMeasuringSize;
  };
  const char32_t pair[] = {U'|', left, right, U'|', 0};
  return widthOf(pair) - Advance(left) - Advance(right) - 2 * Advance(U'|');
}

Coverage FontFace::Render(char32_t code, int pixelSize) {
  TTF_Font* font = rendering_.get();
  if (std::exchange(renderingSize_, pixelSize) != pixelSize) TTF_SetFontSize(font, pixelSize);
  const Surface line(TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255}));
  const PixelRect ink = line ? InkOf(*line) : PixelRect{};
  if (ink.IsEmpty()) return {};

  // The surface is a line of text, grown to the left and upward when the glyph reaches out of that.
  int minX = 0, maxY = 0;
  TTF_GlyphMetrics32(font, code, &minX, nullptr, nullptr, &maxY, nullptr);
  Coverage glyph{ink.x + std::min(minX, 0), std::max(TTF_FontAscent(font), maxY) - ink.y, ink.width, ink.height};
  glyph.values.reserve(static_cast<std::size_t>(ink.width) * ink.height);
  for (int y = ink.y; y < ink.y + ink.height; ++y) {
    for (int x = ink.x; x < ink.x + ink.width; ++x) glyph.values.push_back(AlphaAt(*line, x, y) / 255.0F);
  }
  return glyph;
}

}  // namespace scrapline
