/*
 * Checks the steps that turn sprite drawings into atlas pages: packing boxes, reading an SVG with
 * its attributes, and spreading colour into clear texels. Each test builds its input in memory, so
 * none needs a file of art.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "packing.h"
#include "sprite_source.h"

namespace scrapline {
namespace {

TEST(BakeArt, PackedBoxesStayOnTheirPagesAndApart) {
  constexpr int kSide = 256;
  std::vector<Extent> boxes{{kSide, kSide}};
  // Sizes vary but repeat on every run: widths stay within 8 to 117 and heights within 8 to 97.
  // For i = 3 the box is 8 + 111 % 110 = 9 wide and 8 + 159 % 90 = 77 high.
  for (int i = 0; i < 60; ++i) boxes.push_back({8 + i * 37 % 110, 8 + i * 53 % 90});

  const Packing packing = Pack(boxes, kSide);

  for (const Extent page : packing.pages) EXPECT_LE(std::max(page.width, page.height), kSide);
  for (size_t i = 0; i < boxes.size(); ++i) {
    const Placement a = packing.placements[i];
    EXPECT_LE(a.x + boxes[i].width, packing.pages[a.page].width);
    EXPECT_LE(a.y + boxes[i].height, packing.pages[a.page].height);
    for (size_t j = 0; j < i; ++j) {
      const Placement b = packing.placements[j];
      // One side clear on either axis is enough, and boxes may touch.
      EXPECT_TRUE(a.page != b.page || a.x >= b.x + boxes[j].width || b.x >= a.x + boxes[i].width ||
                  a.y >= b.y + boxes[j].height || b.y >= a.y + boxes[i].height)
          << i << " overlaps " << j;
    }
  }
}

TEST(BakeArt, ASpriteFillsItsTexelsAndKeepsItsGradient) {
  const SpriteSource sprite = ParseSpriteSource("Bar", R"svg(
    <svg stroke-width="9" width="21" height="40" data-ppu="48" data-pivot="0.5 0">
      <linearGradient id="g" x2="0" y2="1"><stop stop-color="#f00"/><stop offset="1" stop-color="#00f"/></linearGradient>
      <rect width="21" height="40" fill="url(#g)"/>
    </svg>)svg");

  EXPECT_EQ(sprite.size, (std::array<double, 2>{21, 40}));
  EXPECT_EQ(sprite.pivot, (std::array<double, 2>{0.5, 0}));
  // Two texels for each nominal pixel: 21 by 40 becomes 42 by 80. Row 40 is then halfway from red
  // to blue, hence a red near 128.
  ASSERT_EQ(sprite.image.Width(), 42);
  ASSERT_EQ(sprite.image.Height(), 80);
  EXPECT_GT(sprite.image.At(41, 79).a, 250);
  EXPECT_NEAR(sprite.image.At(20, 40).r, 128, 8);
}

TEST(BakeArt, ClearTexelsTakeTheColourBesideThem) {
  Image image(3, 1);
  image.At(0, 0) = {200, 100, 50, 255};
  image.BleedColor();
  // The last texel lies two steps from the coloured one, so the colour has to pass through the
  // middle texel.
  EXPECT_EQ(image.At(2, 0).r, 200);
  EXPECT_EQ(image.At(2, 0).a, 0);
}

TEST(BakeArt, RefusesWhatWouldBeDrawnWrongly) {
  for (const char* document :
       {"<p/>", R"(<svg height="8"></svg>)", R"(<svg width="8" height="8" data-pivot="1"></svg>)",
        R"(<svg width="8" height="8"><use href="#a"/></svg>)"}) {
    EXPECT_THROW(ParseSpriteSource("Bad", document), std::runtime_error) << document;
  }
}

}  // namespace
}  // namespace scrapline
