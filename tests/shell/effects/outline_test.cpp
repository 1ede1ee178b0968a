/*
 * Feeds vertices straight into the circle outline and compares the copies it adds, then checks the
 * child objects that outline a text in the world. The original vertices come after their copies,
 * so they are drawn on top.
 */
#include "engine/text/world_text.h"
#include "shell/effects/circle_outline.h"
#include "shell/effects/text_mesh_outline.h"
#include "support/ui_test.h"

namespace scrapline {
namespace {

class OutlineTest : public UiTest {
 protected:
  static CircleOutline& Outline(const Graphic& graphic) {
    auto& outline = graphic.Object().AddComponent<CircleOutline>();
    outline.effectColor = kBlack;
    outline.effectDistance = {10, 10};
    return outline;
  }

  static std::vector<Vertex> Modified(CircleOutline& outline, std::vector<Vertex> vertices) {
    outline.ModifyVertices(vertices);
    return vertices;
  }
};

TEST_F(OutlineTest, ATextGetsTwoRingsBehindIt) {
  const std::vector<Vertex> result = Modified(Outline(AddText(canvas, "Text", {}, "")), {Vertex{}});
  // The inner ring has half the effect distance and starts at 45 degrees, the outer one has all of
  // it. The last entry is the original vertex, unmoved.
  const std::vector<std::pair<float, float>> anglesAndRadii{{45, 5},  {135, 5},  {225, 5},  {315, 5},  {0, 10},
                                                            {60, 10}, {120, 10}, {180, 10}, {240, 10}, {0, 0}};
  ASSERT_EQ(result.size(), anglesAndRadii.size());
  for (std::size_t i = 0; i < result.size(); ++i) {
    EXPECT_TRUE(IsNear(result[i].position, Vec2::FromAngle(anglesAndRadii[i].first) * anglesAndRadii[i].second)) << i;
  }
  EXPECT_EQ(Rgba8::From(result.front().color), (Rgba8{0, 0, 0, 204}));
  EXPECT_EQ(result.back().color, kWhite);
}

TEST_F(OutlineTest, AnImageGetsACappedOutlineThatFollowsItsMesh) {
  CircleOutline& outline = Outline(AddPlainImage(canvas, "Image", {}, kWhite));
  // Four copies plus the original: 54 * 5 = 270.
  EXPECT_EQ(Modified(outline, std::vector<Vertex>(54)).size(), 270U);
  // Same vertex count but other texture coordinates, so a result kept from the previous call would
  // be noticed.
  const std::vector<Vertex> otherSprite(54, {.uv = {1, 1}});
  EXPECT_EQ(Modified(outline, otherSprite).front().uv, (Vec2{1, 1}));

  outline.m_imageMaxCircles = 2;
  // Two circles give eight copies plus the original.
  EXPECT_EQ(Modified(outline, otherSprite).size(), 54U * 9);
  // A large mesh drops back to four copies although two circles are allowed: 1200 * 5 = 6000
  // instead of 10800.
  EXPECT_EQ(Modified(outline, std::vector<Vertex>(1200)).size(), 6000U);
  outline.m_useForImages = false;
  EXPECT_EQ(Modified(outline, otherSprite).size(), 54U);
}

TEST_F(OutlineTest, AnglesRoundToTheEvenDegreeAndWrap) {
  // Halves go to the even neighbour, so 0.5 becomes 0 and 1.5 becomes 2. Negative angles wrap, -90
  // to 270, and 359.5 rounds to 360, which is 0 again.
  for (const auto& [angle, entry] : {std::pair(0.5F, 0.0F), {1.5F, 2}, {-90, 270}, {359.5F, 0}}) {
    EXPECT_EQ(CircleOutline::FastSin(angle), std::sin(entry * kRadiansPerDegree)) << angle;
  }
}

TEST_F(OutlineTest, AWorldTextsCopiesKeepInStepAndWidenOnALargeScreen) {
  screen.Resize(1080, 2340);
  GameObject& object = GameObject::Create("Damage");
  auto& text = object.AddComponent<WorldText>("1", TextStyle{.color = kWhite.WithAlpha(0.5F)});
  object.AddComponent<TextMeshOutline>().resolutionDependant = true;
  StepFrames();
  // The copies exist by now, so they have to follow a later change of the text.
  text.text.SetText("120");
  StepFrames();

  ASSERT_EQ(object.ChildCount(), 8);
  const TextBlock& copy = object.Child(3).RequireComponent<WorldText>().text;
  EXPECT_EQ(copy.Text(), "120");
  // The text's own alpha of 0.5 carries over to the copies, which end up at 0.25.
  EXPECT_EQ(copy.Style().color, kBlack.WithAlpha(0.25F));
  EXPECT_TRUE(IsNear(object.Child(3).Position() * screen.PixelsPerUnit(), {2, -2}));
}

}  // namespace
}  // namespace scrapline
