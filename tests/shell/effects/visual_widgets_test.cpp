/*
 * Checks three small widgets by stepping time and reading what they leave on screen: a typing
 * effect, a scrolling tile pattern and an area that makes room for the ad banner. Scrolling goes
 * by real time, while the banner area is refreshed by game time.
 */
#include <gmock/gmock.h>

#include "shell/effects/banner_ads_area.h"
#include "shell/effects/text_type_animation.h"
#include "shell/effects/tile_component.h"
#include "support/ui_test.h"

namespace scrapline {
namespace {

using testing::ElementsAre;

using VisualWidgetsTest = UiTest;

TEST_F(VisualWidgetsTest, TypingKeepsItsRateAndStartsOverWithTheWholeTextAfterAnInterruption) {
  // Kept inactive during the setup, so typing starts with the values below.
  canvas.SetActive(false);
  Text& text = AddText(canvas, "Hint", {}, "<color=#FF0000>" + std::string(40, 'x') + "</color>");
  auto& typing = text.Object().AddComponent<TextTypeAnimation>();
  typing.delay = 0.5F;
  typing.duration = 20;

  canvas.SetActive(true);
  StepFor(1.02s);
  // Here duration acts as characters per second: after the 0.5 s delay, 0.52 s at 20 a second
  // shows 10. The colour tags do not count.
  EXPECT_EQ(text.ShownText(), std::string(10, 'x'));
  canvas.SetActive(false);
  canvas.SetActive(true);
  EXPECT_EQ(text.ShownText(), "");
  // Delay and 40 characters take 0.5 + 2 s, or 150 frames, so one frame earlier a character is
  // still lacking.
  StepFrames(149);
  EXPECT_EQ(text.ShownText().size(), 39U);
  StepFrames();
  EXPECT_EQ(text.ShownText().size(), 40U);
}

TEST_F(VisualWidgetsTest, TilesScrollOnRealTimeAndPutTheirMaterialBack) {
  const auto material = std::make_shared<ImageMaterial>();
  Image& image = AddImage(canvas, "Pattern", Placement::Fill(), nullptr);
  image.material = material;
  auto& tiles = image.Object().AddComponent<TileComponent>();
  tiles.direction = TileComponent::MoveDir::RightBottom_To_LeftTop;
  tiles.tiling = {4, 8};
  Time::SetScale(0);
  StepFor(5s);
  tiles.isPlaying = false;
  StepFor(1s);
  // Five seconds at 0.1 a second, although game time stands; the sixth second adds nothing because
  // playing was switched off.
  EXPECT_TRUE(IsNear(material->textureOffset, {0.5F, -0.5F}, 0.001F));
  EXPECT_EQ(material->tiling, (Vec2{4, 8}));

  // The material is shared and outlives the image, so the component has to undo its changes when
  // it goes.
  image.Object().Destroy();
  StepFrames();
  EXPECT_EQ(material->textureOffset, Vec2{});
  EXPECT_EQ(material->tiling, (Vec2{1, 1}));
}

TEST_F(VisualWidgetsTest, TilesWithoutAnImageOrAMaterialSwitchThemselvesOff) {
  const auto& bare = AddRect(canvas, "Bare", {}).AddComponent<TileComponent>();
  AddImage(canvas, "Plain", {}, nullptr).Object().AddComponent<TileComponent>();
  StepFrames();
  EXPECT_FALSE(bare.Enabled());
  EXPECT_THAT(log.TakeErrors(), ElementsAre("[TileComponent] Image component not found on Bare",
                                            "[TileComponent] Material is null on Plain"));
}

TEST_F(VisualWidgetsTest, TheBannerLiftsTheAreaAtItsStartAndAtTicksWhileTimeRuns) {
  screen.Resize(1125, 2001);
  BannerMetrics banner{.height = 50, .density = 3, .bottomInset = 63};
  // The lambda refers to the local banner, so a change below is visible the next time the area
  // asks.
  World::System<BannerSpace>().Connect({}, [&] { return banner; });
  const RectTransform& area =
      AddRect(canvas, "Area", Placement::Fill({.bottom = 8, .top = 20})).AddComponent<BannerAdsArea>().Transform();
  Time::SetScale(0);
  StepFrames();
  banner.bottomInset = 0;
  StepFor(11s);
  // Still the first measurement: 50 * 3 + 63 = 213 pixels, which at 1.5 pixels per unit is 142, on
  // top of the area's own margin of 8. With time stopped no tick has seen the new inset.
  EXPECT_TRUE(IsNear(area.OffsetMin(), {0, 8 + 142}));

  Time::SetScale(1);
  StepFor(21s);
  // A tick has now run without the inset: 150 pixels are 100 units. It replaces the earlier lift
  // instead of adding to it.
  EXPECT_TRUE(IsNear(area.OffsetMin(), {0, 8 + 100}));
  EXPECT_TRUE(IsNear(area.OffsetMax(), {0, -20}));
}

}  // namespace
}  // namespace scrapline
