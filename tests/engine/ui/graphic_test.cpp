/*
 * Draws images, masks, texts and particle bursts on a test canvas and checks them by what can be
 * observed: mesh areas, screenshot pixels, the list of visible texts, and signals. Distances are
 * in canvas units from the middle of the canvas.
 */
#include <gmock/gmock.h>

#include "engine/localisation/localisation.h"
#include "engine/ui/ui_particle_burst.h"
#include "support/picture.h"
#include "support/ui_test.h"

namespace scrapline {
namespace {

using testing::ElementsAre;

using GraphicTest = UiTest;

TEST_F(GraphicTest, AFillUncoversItsShareFromItsOwnSide) {
  struct Case {
    FillMethod method;
    float amount;
    Vec2 middleOfWhatShows;
  };
  Image& image = AddPlainImage(canvas, "Gauge", Placement::Sized({100, 100}), kWhite);
  Mesh mesh;
  for (const Case& fill : {Case{FillMethod::LeftToRight, 0.2F, {-40, 0}},
                           {FillMethod::RightToLeft, 0.2F, {40, 0}},
                           {FillMethod::BottomToTop, 0.2F, {0, -40}},
                           {FillMethod::TopToBottom, 0.2F, {0, 40}},
                           {FillMethod::Clockwise, 0.25F, {25, 25}},
                           {FillMethod::Clockwise, 0.5F, {25, 0}},
                           {FillMethod::CounterClockwise, 0.75F, {-25.0F / 3, -25.0F / 3}}}) {
    image.fillMethod = fill.method;
    image.fillAmount = fill.amount;
    image.BuildMesh(mesh);
    const std::vector<Vertex>& vertices = mesh.vertices;
    // Sums the triangles' areas and their centres weighted by area; dividing the two gives the
    // middle of the shape whatever triangles it is made of. Three quarters counter-clockwise leave
    // out the top right quarter, whose centre is (25, 25), so the middle lies at -25 * 0.25 / 0.75
    // = -25 / 3 on both axes.
    float area = 0;
    Vec2 moment;
    for (std::size_t i = 0; i < vertices.size(); i += 3) {
      const Vec2 a = vertices[i].position, b = vertices[i + 1].position, c = vertices[i + 2].position;
      const float piece = std::abs(Cross(b - a, c - a)) / 2;
      area += piece;
      moment += (a + b + c) / 3 * piece;
    }
    EXPECT_NEAR(area, fill.amount * 10000, 1);
    EXPECT_TRUE(IsNear(moment / area, fill.middleOfWhatShows));
  }
}

TEST_F(GraphicTest, MasksCutAndGroupsFadeButOnlyGroupsReachACanvasThatSortsItself) {
  AddPlainImage(canvas, "Back", Placement::Fill(), kBlack);
  GameObject& window = AddRect(canvas, "Window", Placement::Sized({100, 100}));
  window.AddComponent<RectMask>();
  window.AddComponent<CanvasGroup>().alpha = 0.5F;
  GameObject& above = AddPlainImage(window, "Above", Placement::Sized({20, 400}), {0, 0, 1}).Object();
  above.AddComponent<Canvas>().OverrideSorting(SortingLayer::UI, 1);
  AddPlainImage(window, "Wide", Placement::Sized({400, 20}), {1, 0, 0});

  const Bitmap picture = TakeScreenshot();
  // Half of 255 is about 128. At x = 60 the mask, which ends at 50, has cut the red bar. The blue
  // one sorts itself, so it goes past the mask but still fades, and it lies over the red: 128 *
  // 0.5 = 64.
  EXPECT_NEAR(PixelAt(picture, CanvasPoint(40, 0)).r, 128, 2);
  EXPECT_EQ(PixelAt(picture, CanvasPoint(60, 0)).r, 0);
  EXPECT_NEAR(PixelAt(picture, CanvasPoint(0, 150)).b, 128, 2);
  EXPECT_NEAR(PixelAt(picture, CanvasPoint(0, 0)).r, 64, 2);
}

TEST_F(GraphicTest, VisibleTextsFollowTheLanguageAndLeaveOutWhatCannotBeSeen) {
  Localisation localisation;
  GameObject& name = AddTermText(canvas, "Name", {}, "Name/Crystal").Object();
  AddText(canvas, "Level", {}, "Lv.<size=32>4</size>");
  AddText(canvas, "Faded", {}, "faded").color.a = 0;
  AddText(canvas, "Away", Placement::Centered({900, 0}, {100, 100}), "away");
  EXPECT_THAT(VisibleTexts(), ElementsAre("Crystal", "Lv.4"));

  name.SetActive(false);
  // The language changes while the name is inactive, so it must catch up when it is shown again.
  localisation.SetLanguage("ru");
  EXPECT_THAT(VisibleTexts(), ElementsAre("Lv.4"));
  name.SetActive(true);
  EXPECT_THAT(VisibleTexts(), ElementsAre("Кристалл", "Lv.4"));
}

// A text that shrinks into its box is no fault; one that spills out even at its smallest size is.
TEST_F(GraphicTest, OverflowingTextsAreThoseThatSpillOutAtTheirSmallestSize) {
  const TextStyle shrinking{.size = 40, .minSize = 20};
  AddText(canvas, "Roomy", Placement::Centered({0, 200}, {600, 80}), "Электроэнергия", shrinking);
  AddText(canvas, "Shrunk", Placement::Centered({0, 0}, {200, 80}), "Самолётостроение", shrinking);
  AddText(canvas, "Spilling", Placement::Centered({0, -200}, {60, 30}), "Энергосбережение", shrinking);
  EXPECT_THAT(OverflowingTexts(), ElementsAre("Энергосбережение"));
}

TEST_F(GraphicTest, ABurstDeliversEveryParticleThoughItIsHiddenAndLosesItsTarget) {
  auto& burst = AddRect(canvas, "Burst", {}).AddComponent<UiParticleBurst>();
  burst.attractor = AddRect(canvas, "Purse", {});
  burst.count = 20;
  int arrivals = 0;
  std::vector<int> arrivalsAtEnd;
  burst.particleFinished.Connect({}, [&] { ++arrivals; });
  burst.lastParticleFinished.Connect({}, [&] { arrivalsAtEnd.push_back(arrivals); });

  burst.Play();
  // Arrivals are spread evenly, so half the spread brings half of the twenty.
  StepFor(burst.lifetime + burst.arrivalSpread / 2);
  EXPECT_NEAR(arrivals, 10, 1);
  canvas.SetActive(false);
  burst.attractor->Destroy();
  StepFor(2s);
  canvas.SetActive(true);
  StepFor(2s);
  // One entry means that the signal for the last particle came once, and 20 that it came after all
  // the arrivals.
  EXPECT_THAT(arrivalsAtEnd, ElementsAre(20));

  // A burst of none still has to report its end, or whoever waits for it would wait for ever; the
  // count stays at 20.
  burst.count = 0;
  burst.Play();
  StepFrames();
  EXPECT_THAT(arrivalsAtEnd, ElementsAre(20, 20));
}

}  // namespace
}  // namespace scrapline
