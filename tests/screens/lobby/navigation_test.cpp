/*
 * Checks how the lobby leads a player about: which tabs are open, what the currency bar and red
 * dots show, which popups greet a visit and where the tutorial's pointer goes. A test sets the
 * record first and then opens the lobby, because much of this is decided on opening. After that it
 * presses buttons or steps time and reads the marks on the tabs, the tutorial step or what can be
 * tapped.
 */
#include <gmock/gmock.h>

#include "core/const.h"
#include "support/lobby_test.h"

namespace scrapline {
namespace {

class NavigationTest : public LobbySceneTest {
 protected:
  // A mark that is missing, or that sits under a hidden parent, counts as not shown.
  static bool Shows(E_LobbyMenu menu, std::string_view name) {
    const GameObject* object = Lobby().MenuButton(menu).FindDescendant(name);
    return object && object->ActiveInHierarchy();
  }
};

TEST_F(NavigationTest, TheAbilityTabUnlocksDuringAVisitAndPointsAtItselfOnce) {
  constexpr auto kAbility = E_LobbyMenu::AbilityCard;
  SetProgress(0, 1, 0);
  // Enough for one card, so the missing red dot below is due to the lock and not to the purse.
  Player().AddItem(E_ItemType::Coin_B, 5);
  OpenLobby();
  Press("tabAbilityCard");
  EXPECT_TRUE(Lobby().fragmentStage->ActiveSelf());
  EXPECT_TRUE(Shows(kAbility, "Lock"));
  EXPECT_FALSE(Shows(kAbility, "RedDot"));

  // The lobby stays open: the tab has to notice the new progress by itself within 1100 ms.
  SetProgress(0, 2, 0);
  StepFor(1100ms);
  EXPECT_TRUE(Shows(kAbility, "Arrow_Pointer"));
  EXPECT_EQ(Lobby().MenuButton(kAbility).FindChild("Arrow_Pointer")->LocalPosition(), Vec2(0, 32));
  EXPECT_TRUE(Shows(kAbility, "RedDot"));
  EXPECT_FALSE(Shows(E_LobbyMenu::Upgrade, "Arrow_Pointer"));
  Press("tabAbilityCard");
  EXPECT_TRUE(Lobby().fragmentAbility->ActiveSelf());
  EXPECT_FALSE(Shows(kAbility, "Arrow_Pointer"));

  // The tab has been visited, so a new lobby must not point at it again.
  OpenLobby();
  EXPECT_FALSE(Shows(kAbility, "Arrow_Pointer"));
}

TEST_F(NavigationTest, TheCurrencyBarFollowsTheTabAndTheRedDotTheCoins) {
  // One coin short of a pull, so the single coin added below is what lights the dot.
  Record().Inventory[E_ItemType::Coin_A] = Const::UPGRADE_GACHA_COST - 1;
  OpenLobby();
  EXPECT_TRUE(Lobby().topHud->GetInfoView(E_ItemType::Energy));
  EXPECT_FALSE(Shows(E_LobbyMenu::Upgrade, "RedDot"));

  Player().AddItem(E_ItemType::Coin_A, 1);
  Press("tabUpgrade");
  EXPECT_TRUE(Shows(E_LobbyMenu::Upgrade, "RedDot"));
  EXPECT_TRUE(Lobby().topHud->GetInfoView(E_ItemType::Coin_B));
  EXPECT_FALSE(Lobby().topHud->GetInfoView(E_ItemType::Energy));
  EXPECT_FALSE(Lobby().fragmentStage->ActiveSelf());
}

TEST_F(NavigationTest, OnlyABegunWelcomePackIsOfferedAgainAtTheStart) {
  GoOnline();
  SetProgress(0, 2, 0);
  const DateTime now = TimeSystem::GetCurTime();
  const struct {
    int claimed;
    DateTime lastClaim;
    // Offered only when some rewards are claimed, some are left and the last claim was on an
    // earlier day. In turn: not begun, finished, claimed today, and two claimed with the last one
    // yesterday.
    bool offered;
  } cases[]{{0, {}, false}, {3, now.AddDays(-1), false}, {1, now, false}, {2, now.AddDays(-1), true}};
  for (const auto& each : cases) {
    Record().WelcomePackRewardIdx = each.claimed;
    Record().WelcomePackRewardDate = each.lastClaim;
    OpenLobby();
    EXPECT_EQ(Popups().IsShowDialog("PopupWelcomPack"), each.offered) << each.claimed;
  }
}

TEST_F(NavigationTest, ATapBeforeThePointerIsUpCannotTakeItsTargetAway) {
  Record().TutorialIdx = lobby_tutorial::kCharge;
  Record().HaveStageBlockCount = 20;
  Scene::Current().Load(kLobbyScene);
  // Three frames are too few for the pointer to be up. A charge that got through now would use up
  // the 20 blocks and leave the pointer without the button it is meant for.
  StepFrames(3);
  Charge();

  EXPECT_EQ(Record().HaveStageBlockCount, 20);
  EXPECT_TRUE(CanTap("chargeButton"));
  EXPECT_FALSE(CanTap("tabUpgrade"));
}

TEST_F(NavigationTest, ThePointerWaitsForAPopupThatWouldCoverItsTarget) {
  SetProgress(0, 0, 2);
  Record().TutorialIdx = lobby_tutorial::kCharge;
  Record().HaveStageBlockCount = 20;
  OpenLobby();
  Charge();
  ASSERT_THAT(PopupNames(), testing::ElementsAre("PopupReward", "PopupMakeInfo"));
  // PopupReward still covers the lobby for another second. The pointer must wait for it too and
  // then lead to the upgrade tab, which moves the tutorial to kPullLever.
  Popups().ClosePopup("PopupMakeInfo");
  StepFor(1s);
  Press("P_CloseBtn");
  Press("tabUpgrade");
  EXPECT_EQ(Record().TutorialIdx, lobby_tutorial::kPullLever);
}

TEST_F(NavigationTest, TheLastPointerDoesNotLeadPastWaitingBlocks) {
  Record().TutorialIdx = lobby_tutorial::kEnterStage;
  Record().HaveStageBlockCount = 20;
  OpenLobby();
  // With blocks waiting, the enter button is hidden and cannot be pointed at, so the tutorial ends
  // here. Charging brings the button back.
  EXPECT_EQ(Record().TutorialIdx, lobby_tutorial::kOver);
  EXPECT_FALSE(StageTab().enterBtn->Object().ActiveSelf());
  Charge();
  EXPECT_TRUE(CanTap("enterBtn"));
}

// The tallest of the targets that an arrow is put on: its picture, however it bobs, must leave the tab in sight.
TEST_F(NavigationTest, AMenuThatOpensPointsAtItselfBesideAnyOtherArrowAndClearOfItsTab) {
  SetProgress(0, 2, 0);
  Record().HaveStageBlockCount = 20;
  OpenLobby();
  EXPECT_TRUE(StageTab().chargeArr->ActiveInHierarchy());
  GameObject& tab = Lobby().MenuButton(E_LobbyMenu::AbilityCard);
  // The moving picture is a child of the arrow, so its own bounds are measured, not the arrow's.
  GameObject& picture = tab.FindChild("Arrow_Pointer")->Child(0);
  ASSERT_TRUE(picture.ActiveInHierarchy());
  const Rect bounds = RectTransform::Of(tab).WorldBounds();
  // Follows the bobbing for 800 ms, since a look at one moment could miss its lowest point.
  for (int frame = 0; frame < 40; ++frame) {
    StepFor(20ms);
    ASSERT_FALSE(RectTransform::Of(picture).WorldBounds().Overlaps(bounds)) << "at frame " << frame;
  }
}

}  // namespace
}  // namespace scrapline
