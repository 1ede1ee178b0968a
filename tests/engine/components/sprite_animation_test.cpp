/*
 * Plays sprite animations on a UI image by calling PlayFrame with chosen time steps and recording
 * the name of the sprite shown after each one. Since each frame is named by one letter, a whole
 * run reads as a string. Animations have to be defined before they are played.
 */
#include "engine/components/sprite_animation.h"

#include "support/ui_test.h"

namespace scrapline {
namespace {

class SpriteAnimationTest : public UiTest {
 protected:
  SpriteAnimationTest() {
    animation.rendererType = RendererType::UI;
    animation.uiImg = image;
    animation.IsRandomPlayer = false;
  }

  // Each letter is the name of a frame of one second.
  AnimationInfo& Define(std::string name, std::string_view frames) {
    AnimationInfo& info = animation.infos.emplace_back(AnimationInfo{.aniName = std::move(name)});
    for (const char frame : frames) {
      const Sprite sprite{.name = {frame}, .size = {40, 20}, .pivot = {0.25F, 0}};
      info.list.push_back({.frameTime = 1, .sprite = std::make_shared<Sprite>(sprite)});
    }
    animation.Init();
    return info;
  }

  // The frames shown after each of so many updates.
  std::string Watch(int updates, float seconds = 1) {
    std::string shown;
    for (int i = 0; i < updates; ++i) {
      animation.PlayFrame(seconds);
      shown += image.sprite->name;
    }
    return shown;
  }

  // Declared before animation, which is added to this image's object.
  Image& image = AddImage(canvas, "Figure", Placement::Centered({5, 5}, {100, 100}), nullptr);
  SpriteAnimation& animation = image.Object().AddComponent<SpriteAnimation>();
};

TEST_F(SpriteAnimationTest, AFrameEndsOnlyOnceTheClockIsPastItAndALoopCarriesItsOvershoot) {
  Define("Walk", "abc");
  animation.Play("Walk");
  // The second update still shows a, because a clock standing exactly at a frame's end has not
  // passed it. The same happens in the next pass, so each takes four updates.
  EXPECT_EQ(Watch(9), "aabcaabca");
  // The frame's own size and pivot replace the image's 100 by 100: a quarter of 40 lies left of
  // the pivot, giving -10 to 30. The position goes from {5, 5} to zero.
  EXPECT_EQ(image.Transform().LocalRect(), (Rect{{-10, 0}, {30, 20}}));
  EXPECT_EQ(image.Transform().AnchoredPosition(), Vec2{});
}

TEST_F(SpriteAnimationTest, AnAnimationThatDoesNotLoopChainsOrFreezes) {
  Define("Land", "xy").loop = false;
  AnimationInfo& jump = Define("Jump", "ab");
  jump.loop = false;
  jump.nextAniName = "Land";
  animation.Play("Jump");
  // Jump hands over to Land on the fourth update; Land has no successor, so it stays on y.
  EXPECT_EQ(Watch(10), "aabxxxyyyy");

  int passes = 0;
  animation.Play("Jump");
  // Given a callback, the end of Jump calls it once and does not go on to Land, so b stays.
  for (int i = 0; i < 10; ++i) animation.PlayFrame(1, [&] { ++passes; });
  EXPECT_EQ(passes, 1);
  EXPECT_EQ(image.sprite->name, "b");
  EXPECT_THROW(animation.GetAniPlayTime("Fly"), std::out_of_range);
}

TEST_F(SpriteAnimationTest, OnlyARandomPlayerWithASecondIdleLeavesItsLoop) {
  Define("Idle_1", "ab");
  animation.SetFever(false);
  EXPECT_EQ(Watch(300).find("bb"), std::string::npos);

  Define("Idle_2", "z");
  // The switch is left to chance, so many updates are watched to make a miss unlikely.
  EXPECT_NE(Watch(1000).find('z'), std::string::npos);
  // Forcing a name keeps the player in that loop although a second idle exists.
  animation.SetForceAniName("Idle_1");
  animation.Play("Idle_1");
  EXPECT_EQ(Watch(1000).find('z'), std::string::npos);

  animation.SetFever(true);
  animation.Play("Idle_1");
  // Hiding and showing the canvas makes the component choose afresh, and under fever it shows
  // Idle_2 at once, with no PlayFrame call between.
  canvas.SetActive(false);
  canvas.SetActive(true);
  EXPECT_EQ(image.sprite->name, "z");
}

}  // namespace
}  // namespace scrapline
