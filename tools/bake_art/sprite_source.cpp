/*
 * Turns the text of an SVG document into a drawn sprite along with the layout data that its root
 * tag carries. It works by searching and editing the text, without building a tree of elements.
 * ParseSpriteSource reads the root's attributes first, then writes the wanted texel size and the
 * restated gradients into the document, and draws it last. LoadSpriteSource wraps this for a file
 * and puts the path in front of any failure.
 */
#include "sprite_source.h"

#include <fmt/core.h>

#include <cctype>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace scrapline {
namespace {

constexpr double kDefaultPixelsPerUnit = 64;
constexpr double kTexelsPerUnit = 96;  // 1080 pixels over the 11.25 units that the camera shows
constexpr const char* kIgnoredFeatures[] = {"clip-path", "<use", "<text", "<filter", "<mask", "<pattern", "<image"};

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream stream(file);
  if (!stream) throw std::runtime_error("cannot be opened");
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

// A match counts only after white space, so looking for "width" skips "stroke-width". The tag must
// not begin with the name, as the character before a match is read. The value runs to the next
// quote of the kind that opened it.
std::optional<std::string> Attribute(const std::string& tag, const std::string& name) {
  for (size_t at = tag.find(name + '='); at != std::string::npos; at = tag.find(name + '=', at + 1)) {
    if (!std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
    const size_t quote = at + name.size() + 1;
    return tag.substr(quote + 1, tag.find(tag[quote], quote + 1) - quote - 1);
  }
  return std::nullopt;
}

// The values passed in are the defaults, returned unchanged when the attribute is absent. An
// attribute that is present must supply all the numbers, separated by white space.
template <size_t Count>
std::array<double, Count> Numbers(const std::string& tag, const std::string& name, std::array<double, Count> values) {
  if (const auto text = Attribute(tag, name)) {
    std::istringstream stream(*text);
    for (double& value : values) {
      if (!(stream >> value)) throw std::runtime_error(fmt::format("{} needs {} number(s)", name, Count));
    }
  }
  return values;
}

// The fallback of zero makes an attribute compulsory, since a missing one then fails the check for
// a positive value.
double PositiveNumber(const std::string& tag, const std::string& name, double fallback = 0) {
  const double value = Numbers<1>(tag, name, {fallback})[0];
  if (value <= 0) throw std::runtime_error(fmt::format("the root needs a positive {}", name));
  return value;
}

// A gradient's bare coordinates are shares of the shape's box, which the reader understands only as percentages.
void RestateGradientShares(std::string& document) {
  // The space after the word matches opening tags with attributes and passes over closing ones.
  for (size_t at = document.find("Gradient "); at != std::string::npos; at = document.find("Gradient ", at + 1)) {
    const size_t end = document.find('>', at);
    const std::string tag = document.substr(at, end - at);
    if (Attribute(tag, "gradientUnits") == "userSpaceOnUse") continue;
    for (const char* coordinate : {"x1", "y1", "x2", "y2", "cx", "cy", "r"}) {
      const auto text = Attribute(tag, coordinate);
      if (!text || text->ends_with('%')) continue;
      // Adds a second attribute at the end of the tag, where it wins over the first: x2="0.5" is
      // followed by x2="50%". In a self-closing tag it has to go before the slash. Inserting at
      // `end` leaves that position valid for the next coordinate.
      document.insert(end - tag.ends_with('/'), fmt::format(R"( {}="{}%")", coordinate, std::stod(*text) * 100));
    }
  }
}

}  // namespace

SpriteSource ParseSpriteSource(std::string name, std::string document) {
  for (const char* feature : kIgnoredFeatures) {
    if (document.find(feature) != std::string::npos) throw std::runtime_error(fmt::format("{} is not drawn", feature));
  }
  const size_t rootStart = document.find("<svg");
  // Searching from npos gives npos again, so the one check below covers both a missing root and an
  // unclosed one.
  const size_t rootEnd = document.find('>', rootStart);
  if (rootEnd == std::string::npos) throw std::runtime_error("has no <svg> root");
  // This copy is taken before the document is edited, so later lookups still see the author's
  // attributes.
  const std::string root = document.substr(rootStart, rootEnd - rootStart);

  const double width = PositiveNumber(root, "width");
  const double height = PositiveNumber(root, "height");
  const double pixelsPerUnit = PositiveNumber(root, "data-ppu", kDefaultPixelsPerUnit);
  // Without either attribute this gives 96 / 64 = 1.5, so a sprite 33 nominal pixels wide is drawn
  // ceil(49.5) = 50 texels wide.
  const double scale = PositiveNumber(root, "data-scale", kTexelsPerUnit / pixelsPerUnit);

  // The reader lets the last of two equal attributes win. Stretching fills the texels to their very edge.
  const std::string viewBox = Attribute(root, "viewBox").value_or(fmt::format("0 0 {} {}", width, height));
  document.insert(rootEnd, fmt::format(R"( width="{}" height="{}" viewBox="{}" preserveAspectRatio="none")",
                                       std::ceil(width * scale), std::ceil(height * scale), viewBox));
  RestateGradientShares(document);

  return {.name = std::move(name),
          .size = {width, height},
          .pixelsPerUnit = pixelsPerUnit,
          .pivot = Numbers<2>(root, "data-pivot", {0.5, 0.5}),
          .border = Numbers<4>(root, "data-border", {}),
          .image = Image::FromSvg(document)};
}

SpriteSource LoadSpriteSource(const std::filesystem::path& file) {
  try {
    return ParseSpriteSource(file.stem().string(), ReadFile(file));
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
  }
}

}  // namespace scrapline
