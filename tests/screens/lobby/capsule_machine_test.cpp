/*
 * Works the capsule machine of the upgrade tab: the lever is tapped or held, capsules gather in
 * the tray, and opening them sends chips and coins flying to the tiles and the currency bar. The
 * record holds the prizes from the pull on, while the screen catches up as they land, so the tests
 * compare the two at chosen moments. The same prizes must survive a skip, a change of tab, a pause
 * or a quit and be paid exactly once. Further tests cover the tutorial at the lever and the popup
 * that a gear's tile opens.
 */
#include <gmock/gmock.h>

#include "base/alphabetic_notation.h"
#include "base/format.h"
#include "core/const.h"
#include "core/rules/balancing.h"
#include "engine/localisation/localisation.h"
#include "engine/ui/highlight_overlay.h"
#include "screens/lobby/lobby_scene.h"
#include "screens/lobby/ui_lobby.h"
#include "screens/lobby/upgrade/fragment_upgrade.h"
#include "screens/lobby/upgrade/gear_view_popup.h"
#include "shell/widgets/top_hud.h"
#include "support/shell_test.h"

namespace scrapline {
namespace {

using enum E_GearType;
using testing::HasSubstr;

class CapsuleMachineTest : public ShellTest {
 protected:
  // Starts from a player past the first game and the tutorial, with an empty inventory, so that
  // the coin counts below are exact. The tutorial tests set their own step afterwards.
  CapsuleMachineTest() {
    RegisterLobbyTemplates();
    Record().IsFirstGame = false;
    Record().TutorialIdx = lobby_tutorial::kOver;
    Record().Inventory.clear();
  }

  // The coins must be there before the lobby is built. Sets both fields, so call it before using
  // machine.
  void OpenTab(int coins) {
    Player().AddItem(E_ItemType::Coin_A, coins);
    scene = GameObject::Build("Lobby", nullptr, BuildLobbyScene);
    StepFor(500ms);
    TapAndWait("tabUpgrade");
    machine = UI_Lobby::Find()->fragmentUpgrade->RequireComponent<Fragment_Upgrade>();
  }

  static void TapAndWait(std::string_view name, Seconds wait = 700ms) {
    Tap(name);
    StepFor(wait);
  }

  // Frames pass between press and release, and the lever goes on pulling as long as it is held and
  // there are coins and room.
  void HoldLever(Seconds length) const {
    Touch(InputEvent::Kind::PointerDown, machine->pullBtn->Object());
    StepFor(length);
    Touch(InputEvent::Kind::PointerUp, machine->pullBtn->Object());
  }

  // The cover over the lobby is up while capsules are being opened, and its going away is the sign
  // that the lever is free again.
  static bool IsBlocked() { return UI_Lobby::Find()->preventTouch->ActiveSelf(); }
  // Gives up after 3600 frames, so a condition that is not met fails the test instead of hanging
  // it.
  static void StepUntil(const std::function<bool()>& condition) {
    for (int frame = 0; frame < 3600 && !condition(); ++frame) StepFrames();
    ASSERT_TRUE(condition());
  }
  static void WaitForLever() { StepUntil(std::not_fn(IsBlocked)); }

  std::vector<GachaCapsule*> Capsules() const { return machine->Object().GetComponentsInChildren<GachaCapsule>(); }
  static std::int64_t Count(E_ItemType item) { return Player().GetItemCount(item).ToInt64(); }

  // All that the gear has ever been given.
  static int Chips(E_GearType gear) {
    // Chips turn into levels by themselves, so those already spent are added back. Ten chips that
    // raised a gear from level 0 to 1 count as the cost of level 0 plus the remainder, which is 10
    // again.
    int chips = Player().GetGearChipCount(gear);
    for (int level = 0; level < Player().GetGearLevel(gear); ++level) chips += Balancing::GetGearLevelUpCost(level);
    return chips;
  }

  static std::string HighlightedName() {
    // Gives the name of the first highlighted object, or an empty string when nothing is
    // highlighted.
    const std::vector markers = UI_Lobby::Find()->Object().GetComponentsInChildren<HighlightMarker>();
    return markers.empty() ? "" : markers.front()->Object().Name();
  }

  // Kept so that a test can destroy the whole lobby; machine lives inside it and must not be used
  // after that.
  Handle<GameObject> scene;
  Handle<Fragment_Upgrade> machine;
};

// The record has the chips from the pull on, together with the coins that paid for them; the tile shows them as they
// land.
TEST_F(CapsuleMachineTest, ATapLeavesItsCapsuleForTheNextTapToOpenAndChipsCountAsTheyLand) {
  OpenTab(500);
  EXPECT_EQ(machine->powerScoreText->GetText(), "00000");
  TapAndWait("pullBtn", 3s);
  EXPECT_EQ(Capsules().size(), 1U);
  EXPECT_EQ(machine->infoText->GetText(), Translate("Lobby/Upgrade_Tap_To_Open"));
  // The capsule is still closed, yet its chips are in the record and the 50 coins are gone.
  EXPECT_EQ(Chips(Drone), 10);
  EXPECT_EQ(Count(E_ItemType::Coin_A), 450);

  // With a capsule waiting, the tap opens it and pulls no other.
  TapAndWait("pullBtn", 2300ms);
  EXPECT_TRUE(IsBlocked());
  EXPECT_EQ(machine->myChipObjects[1]->levelText->GetText(), "Lv.1") << "they are still in the air";
  EXPECT_EQ(machine->powerScoreText->GetText(), "00000");
  WaitForLever();
  StepFor(1s);
  // Each level above the first adds 100 to the score, shown with at least five digits.
  EXPECT_EQ(machine->powerScoreText->GetText(), "00100");
  EXPECT_EQ(machine->myChipObjects[1]->levelText->GetText(), "Lv.2");
}

TEST_F(CapsuleMachineTest, AHoldEndsWithTheCoinsAndANewPlayerIsOfferedNoSkip) {
  OpenTab(120);
  HoldLever(2500ms);
  EXPECT_FALSE(GameObject::Find("skipBtn"));
  EXPECT_FALSE(machine->pullBtn->redDot->ActiveSelf());
  WaitForLever();
  // 120 coins pay for two pulls of 50, and the remaining 20 buy nothing, so the red dot is off as
  // well. The two capsules hold 10 Drone chips, and 30 Saw chips with 5 coins.
  EXPECT_EQ(Count(E_ItemType::Coin_A), 20);
  EXPECT_EQ(Chips(Drone), 10);
  EXPECT_EQ(Chips(Saw), 30);
  EXPECT_EQ(Count(E_ItemType::Coin_B), 5);
}

TEST_F(CapsuleMachineTest, AFullTrayStaysInTheTrayAndPaysWhatItHoldsWhenSkipped) {
  OpenTab(5000);
  Touch(InputEvent::Kind::PointerDown, machine->pullBtn->Object());
  // The lever is held until the machine blocks itself, which happens at twenty capsules and not
  // for want of coins: 1000 of the 5000 are spent.
  StepUntil(IsBlocked);
  Touch(InputEvent::Kind::PointerUp, machine->pullBtn->Object());
  StepFor(900ms);

  ASSERT_EQ(Capsules().size(), 20U);
  const Rect glass = RectTransform::Of(*GameObject::Find("Glass")).WorldBounds();
  // The glass, cut off at the height of the chute's mouth. The mouth is given in the container's
  // own coordinates and has to be turned into world ones before its height can be compared.
  const Rect tray{glass.min, {glass.max.x, machine->capsuleContainer->ToWorld().Point(machine->kChuteMouth).y}};
  std::map<E_GearType, int> chips;
  int coins = 0;
  for (const GachaCapsule* capsule : Capsules()) {
    EXPECT_TRUE(tray.Contains(capsule->Object().Position()));
    // A capsule holds ten chips per grade, and a gold one adds 5 coins: grade 3 means 30 chips and
    // 5 coins.
    chips[capsule->GetGearType()] += 10 * capsule->GetCapsuleGrade();
    if (capsule->GetCapsuleGrade() == GachaCapsule::kGold) coins += 5;
  }

  StepFor(2s);
  TapAndWait("skipBtn", 8s);
  EXPECT_FALSE(IsBlocked());
  EXPECT_TRUE(Capsules().empty());
  // A gear that no capsule held gets a 0 from the map here, so the check also shows that it
  // received nothing.
  for (const E_GearType gear : Const::BASE_GEAR) EXPECT_EQ(Chips(gear), chips[gear]) << EnumName(gear);
  EXPECT_EQ(Count(E_ItemType::Coin_B), coins);
  EXPECT_EQ(Count(E_ItemType::Coin_A), 4000);
}

TEST_F(CapsuleMachineTest, AGoldCapsuleThatOutlastsASkipLeavesTheNextOpeningAlone) {
  // Sets what the next capsules will be, as grade and gear, in the order in which they come out.
  Record().UpgradeGearPull = {{3, Saw}, {1, Drone}, {1, Hand}};
  // Past its first capsules a player is offered the skip button, which this test needs; a new
  // player does not see it.
  Player().AddRecordCount(E_RecordCountKeys::UpgradeCapsuleGacha, 11);
  OpenTab(100);
  HoldLever(1s);
  StepUntil([] { return GameObject::Find("skipBtn"); });
  Tap("skipBtn");
  WaitForLever();
  // The coins went on the first two capsules; ExportCapsule brings out the third without any. What
  // is left of the gold capsule's show must not end this opening early or pay into it.
  machine->ExportCapsule();
  machine->OpenCapsule();
  WaitForLever();
  EXPECT_EQ((std::array{Chips(Saw), Chips(Drone), Chips(Hand)}), (std::array{30, 10, 10}));
}

// --- What is owed

class OwedPrizesTest : public CapsuleMachineTest, public testing::WithParamInterface<Seconds> {
 protected:
  // A gold and a normal capsule, that far into their opening.
  OwedPrizesTest() {
    // Two known capsules are brought out without coins and opened, and the clock stops at the
    // parameter's moment. Both the chips and the gold capsule's coins are owed at that point.
    Record().UpgradeGearPull = {{3, Saw}, {1, Drone}};
    OpenTab(0);
    machine->ExportCapsule();
    machine->ExportCapsule();
    machine->OpenCapsule();
    StepFor(GetParam());
  }

  static void ExpectPaidOnce() {
    // Exact sums, so a prize paid a second time shows up as 60, 20 or 10.
    EXPECT_EQ(Chips(Saw), 30);
    EXPECT_EQ(Chips(Drone), 10);
    EXPECT_EQ(Count(E_ItemType::Coin_B), 5);
  }

  // All of it, at once.
  void ExpectShown() const {
    // Thirty chips lift Saw by three levels and ten lift Drone by one; four levels make a score of
    // 400. Nothing may be held back from the currency bar any more.
    EXPECT_EQ(machine->myChipObjects[0]->levelText->GetText(), "Lv.4");
    EXPECT_EQ(machine->myChipObjects[1]->levelText->GetText(), "Lv.2");
    EXPECT_EQ(machine->powerScoreText->GetText(), "00400");
    EXPECT_EQ(GameObject::Find("HUDTop")->RequireComponent<TopHud>().HeldBack(E_ItemType::Coin_B), 0);
  }
};

// Still closed; with some of the coins landed; with some of the chips landed.
INSTANTIATE_TEST_SUITE_P(At, OwedPrizesTest, testing::Values(500ms, 2650ms, 3900ms));

TEST_P(OwedPrizesTest, HidingTheTabShowsThemAndFreesTheLobby) {
  // Hiding the tab cuts the show short. It must settle what is owed at once and lift the cover, or
  // the lobby would stay blocked with nothing left to lift it.
  machine->Object().SetActive(false);
  ExpectPaidOnce();
  EXPECT_FALSE(IsBlocked());
  machine->Object().SetActive(true);
  ExpectShown();
  EXPECT_TRUE(Capsules().empty());
  // Long enough for anything left of the show to run out. Neither that nor destroying the scene
  // may pay again.
  StepFor(8s);
  scene->Destroy();
  StepFrames();
  ExpectPaidOnce();
}

TEST_P(OwedPrizesTest, GoingToTheBackgroundShowsThemAndTheShowGoesOn) {
  World::Current().applicationPaused.Emit(true);
  // No frame has passed since the signal, so paying and showing happen within it. The animation
  // then plays to its end and must add nothing.
  ExpectPaidOnce();
  ExpectShown();
  WaitForLever();
  ExpectPaidOnce();
}

TEST_P(OwedPrizesTest, QuittingSavesThem) {
  World::Current().applicationQuitting.Emit();
  // Automatic saving is off before the restart, so it cannot be what carries the prizes across.
  Player().AutoSaveEnable(false);
  Restart();
  ExpectPaidOnce();
}

TEST_F(CapsuleMachineTest, AWaitingCapsuleOutlastsATabChangeStillClosed) {
  OpenTab(50);
  TapAndWait("pullBtn");
  TapAndWait("tabStage");
  TapAndWait("tabUpgrade");
  EXPECT_EQ(Capsules().size(), 1U);
  // The capsule has not been opened, so a change of tab does not reveal its chips, unlike those of
  // an opening under way. They are in the record all the same, as the count after the scene is
  // gone shows.
  EXPECT_EQ(machine->myChipObjects[1]->levelText->GetText(), "Lv.1");
  TapAndWait("tabStage");
  scene->Destroy();
  StepFrames();
  EXPECT_EQ(Chips(Drone), 10);
}

TEST_F(CapsuleMachineTest, AGoldCapsulesCoinsReachTheBarAsTheyLand) {
  Record().UpgradeGearPull = {{3, Saw}};
  OpenTab(50);
  const Text& shownCoins = *GameObject::Find("HUDTop")
                                ->RequireComponent<TopHud>()
                                .GetInfoView(E_ItemType::Coin_B)
                                ->RequireComponent<TopHud_Info>()
                                .text;
  TapAndWait("pullBtn");
  EXPECT_EQ(Count(E_ItemType::Coin_B), 5);
  EXPECT_EQ(Chips(Saw), 30);
  // The record already has the 5 coins, but the bar holds them back until the capsule is opened
  // and they have landed.
  EXPECT_EQ(shownCoins.GetText(), "0");
  TapAndWait("pullBtn");
  WaitForLever();
  EXPECT_EQ(shownCoins.GetText(), "5");
  EXPECT_EQ(machine->myChipObjects[0]->levelText->GetText(), "Lv.4");
}

// --- The tutorial

TEST_F(CapsuleMachineTest, TheTutorialTeachesHoldingToAPlayerWhoOnlyTapped) {
  Record().TutorialIdx = lobby_tutorial::kPullLever;
  OpenTab(200);
  EXPECT_EQ(HighlightedName(), "pullBtn");
  TapAndWait("pullBtn");
  TapAndWait("pullBtn", 4s);
  EXPECT_EQ(HighlightedName(), "infoText");
  TapAndWait("infoText");
  // The record has moved on to the next step while the lesson in holding is still on screen; the
  // arrow on the lever stays until it is held.
  EXPECT_EQ(Record().TutorialIdx, lobby_tutorial::kEnterStage);
  EXPECT_TRUE(machine->pullBtn->Object().FindChild("Arrow_Pointer")->ActiveSelf());
  EXPECT_EQ(machine->pullBtn->Object().FindChild("Arrow_Pointer")->LocalPosition(), Vec2(0, 32));

  HoldLever(600ms);
  EXPECT_FALSE(machine->pullBtn->Object().FindChild("Arrow_Pointer")->ActiveSelf());
  WaitForLever();
  StepFor(700ms);
  EXPECT_EQ(HighlightedName(), "tabStage");
}

TEST_F(CapsuleMachineTest, TheTutorialSendsAPlayerWhoHeldStraightBackToTheStage) {
  Record().TutorialIdx = lobby_tutorial::kPullLever;
  OpenTab(200);
  // Holding from the start makes the lesson needless: infoText is not highlighted, and the stage
  // tab comes next.
  HoldLever(2s);
  WaitForLever();
  StepFor(700ms);
  EXPECT_EQ(HighlightedName(), "tabStage");
  EXPECT_EQ(Record().TutorialIdx, lobby_tutorial::kEnterStage);
}

// --- The gear view

TEST_F(CapsuleMachineTest, ATileOpensItsGearsLevelChipsAndBonus) {
  // The numbers are the stored level, counted from 0, and the chips towards the next. UFO has no
  // entry and is shown as level 1 with no chips.
  Record().Gears = {{Saw, {Saw, 3, 4}}, {Hand, {Hand, 2, 0}}};
  OpenTab(0);
  const struct {
    const char *tile, *level, *amount;
    float share;
    const char* bonus;
  } cases[]{{"tileSaw", "Lv.4", "4/10", 0.4F, "+15.0%"},
            {"tileHand", "Lv.3", "0/8", 0, "-2.0%"},
            {"tileUFO", "Lv.1", "0/6", 0, "0.0%"}};
  for (const auto& expected : cases) {
    TapAndWait(expected.tile);
    const auto& popup = GameObject::Find(GearViewPopup::kKey)->RequireComponent<GearViewPopup>();
    EXPECT_EQ(popup.levelText->GetText(), expected.level);
    EXPECT_EQ(popup.amountProgressText->GetText(), expected.amount);
    EXPECT_FLOAT_EQ(popup.amountProgress->Value(), expected.share);
    EXPECT_THAT(popup.descText->GetText(), HasSubstr(expected.bonus));
    // Closed before the next pass, since the popup is looked up by its key and the next gear's has
    // the same one.
    TapAndWait(kCloseButtonTag);
  }
}

TEST_F(CapsuleMachineTest, TextsFollowTheLanguageAndAHugeScoreIsAbbreviated) {
  Record().Gears = {{Saw, {Saw, 1000, 0}}};
  OpenTab(0);
  // 1000 levels at 100 each.
  EXPECT_EQ(machine->powerScoreText->GetText(), ToAlphabet(BigNumber(100000)));
  TapAndWait("tileSaw");
  // The popup is open during the change, and its texts and the lever's must follow without being
  // opened again.
  Localisation::Get().SetLanguage("ru");
  EXPECT_EQ(machine->pullBtn->titleText->GetText(), Format(Translate("Common/Common_Gacha"), 1));
  EXPECT_EQ(GameObject::Find(GearViewPopup::kKey)->RequireComponent<GearViewPopup>().nameText->GetText(),
            Translate("Desc/N_Saw"));
  // The language is shared by the whole process, so it is set back for the tests that follow.
  Localisation::Get().SetLanguage("en");
}

}  // namespace
}  // namespace scrapline
