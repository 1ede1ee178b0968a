/*
 * Exercises the popup manager from opening to destruction: stacking order, back key, listeners,
 * replacement of alerts, failed openings, the daily offer and the transition cover. Opening and
 * closing take time, so tests finish the opening task, step the clock, then tap and step again
 * before they look at the result. Popup handles turn empty once their popup is destroyed, which
 * several tests use as proof.
 */
#include <gmock/gmock.h>

#include "shell/popups/alert_popup.h"
#include "shell/scenes/scene_stack_manager.h"
#include "support/shell_test.h"

namespace scrapline {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using PopupTest = ShellTest;

TEST_F(PopupTest, TheBackKeySkipsANoticeAndOrdersAreReused) {
  const auto reward = Finish(Popups().Add("PopupReward", E_PopupType::Default));
  const auto notice = Finish(Popups().ShowAlertAsync("notice", {}, true));
  EXPECT_EQ(reward->GetOrder(), 1002);
  EXPECT_EQ(notice->GetOrder(), 1003);

  // With false nothing closes while the notice is on top. With true the reward beneath it goes,
  // and the next call finds just the notice and leaves it open.
  Popups().CloseCurrentPopup(false);
  EXPECT_THAT(PopupNames(), ElementsAre("PopupReward", "PopupAlert"));
  Popups().CloseCurrentPopup(true);
  Popups().CloseCurrentPopup(true);
  EXPECT_THAT(PopupNames(), ElementsAre("PopupAlert"));

  StepFor(500ms);
  Tap(kPositiveButtonTag);
  EXPECT_FALSE(Popups().IsEmpty()) << "it counts while it closes";
  StepFor(500ms);
  EXPECT_TRUE(Popups().IsEmpty() && !reward && !notice);
  // With the stack empty, numbering starts again at 1002 instead of growing.
  EXPECT_EQ(Finish(Popups().Add("PopupReward", E_PopupType::Default))->GetOrder(), 1002);
}

TEST_F(PopupTest, AnAnswerRunsItsListenersOnceAndInOrderEvenWhileTimeStands) {
  Time::SetScale(0);
  // Expected letters: y for the confirm callback, c for will close, w for will destroy, d for
  // destroyed. The negative button skips the y and keeps the rest in order.
  for (const auto& [button, expected] : {std::pair{kPositiveButtonTag, "ycwd"}, {kNegativeButtonTag, "cwd"}}) {
    std::string calls;
    const auto question = Finish(Popups().ShowAlertAsync(
        "question", [&] { calls += 'y'; }, false));
    question->SetOnWillCloseListener([&] {
      calls += 'c';
      // Thrown from the middle of the chain, so the w and d that follow show that closing carries
      // on.
      throw std::runtime_error("a failing listener does not keep it open");
    });
    question->SetOnWillDestroyListener([&] { calls += 'w'; });
    question->SetOnDestroyListener([&] { calls += 'd'; });
    StepFor(500ms);
    Tap(button);
    // A second close while the first is in progress must not add any letters.
    question->OnClickClose();
    StepFor(500ms);
    EXPECT_EQ(calls, expected);
  }
}

TEST_F(PopupTest, ASecondAlertReplacesTheFirst) {
  const auto first = Finish(Popups().ShowAlertAsync("first", {}, true));
  Popups().ShowAlert("second", {}, true);
  StepFor(500ms);
  // Replacing includes destroying: the first handle is empty, not merely covered.
  EXPECT_FALSE(first);
  EXPECT_THAT(VisibleTexts(), Contains("second"));
}

TEST_F(PopupTest, WhatCannotOpenLeavesNothingBehind) {
  EXPECT_THROW(Finish(Popups().Add("PopupNowhere", E_PopupType::Default)), std::out_of_range);
  // Nothing is thrown to the caller here, so the failure has to show as an empty stack a second
  // later.
  Popups().ShowRewardPopup(-7, {});
  StepFor(1s);
  EXPECT_TRUE(Popups().IsEmpty());
}

TEST_F(PopupTest, AnOpeningDuringTheStartWaitsForTheCanvas) {
  Restart();
  RegisterShellTemplates();
  Popups().Init();
  // Init has only just been called and no frame was stepped, so the opening has to wait for the
  // canvas instead of failing.
  EXPECT_TRUE(Finish(Popups().ShowAlertAsync("early", {}, true)));
}

TEST_F(PopupTest, ALackingItemCanBeConfirmedOnlyAsANotice) {
  for (const bool isOneButton : {true, false}) {
    Finish(Popups().ShowLackItem(E_ItemType::Crystal, 9999, std::nullopt, isOneButton, {}));
    StepFor(500ms);
    // With two buttons the positive one exists but a tap does not reach it; the close button works
    // in both forms.
    EXPECT_EQ(TapWouldReach(*GameObject::Find(kPositiveButtonTag)), isOneButton);
    Tap(kCloseButtonTag);
    StepFor(500ms);
    EXPECT_THAT(PopupNames(), IsEmpty());
  }
}

TEST_F(PopupTest, TheWelcomePackIsOfferedOnceADayAndOnlyOnNetworkTime) {
  Templates::Register("PopupWelcomPack", [](GameObject& root) { root.AddComponent<RootPopup>(); });
  // The check returns nothing, so an open popup is the answer. It is closed again so that it
  // cannot count for the next question.
  const auto offered = [] {
    Popups().CheckWelcomePack();
    StepFrames(3);
    const bool open = !Popups().IsEmpty();
    Popups().CloseAllPopup();
    return open;
  };
  GoOnline();
  EXPECT_FALSE(offered()) << "too early in the campaign";
  SetProgress(0, 2, 0);
  EXPECT_TRUE(offered());
  EXPECT_FALSE(offered());
  SkipTime(24h);
  EXPECT_TRUE(offered());
  SkipTime(24h);
  // A claim dated in the far future would rule out the offer for good if it were simply compared
  // with today.
  Record().WelcomePackRewardDate = DateTime(9999, 12, 31);
  EXPECT_TRUE(offered()) << "claimed on a clock that was wrong";
}

TEST_F(PopupTest, ScenesChangeUnderTheCover) {
  Templates::Register(kInGameScene, [](GameObject& /*root*/) {});
  std::string steps;
  // Nothing is covered yet, so this callback is dropped; the final comparison would show its text.
  Popups().HideTransition([&] { steps += "uncovered nothing "; });
  StepFor(1s);
  Popups().ShowTransition([&] { steps += "replaced "; });
  // A second request while the cover is closing replaces the first callback, and the scene is
  // pushed once the cover is shut.
  Popups().ShowTransition([] { SceneStackManager::Instance()->PushScene(kInGameScene, true); });
  StepFor(1s);
  EXPECT_TRUE(IsInGameScene() && Popups().IsShowTransition());
  Popups().HideTransition([&] { steps += "uncovered"; });
  StepFor(1s);
  EXPECT_EQ(steps, "uncovered");
  EXPECT_FALSE(Popups().IsShowTransition());

  SceneStackManager::Instance()->PopScene();
  // One scene was pushed and has been popped, so there is nothing left to return to.
  EXPECT_THROW(SceneStackManager::Instance()->PopScene(), std::out_of_range);
}

}  // namespace
}  // namespace scrapline
