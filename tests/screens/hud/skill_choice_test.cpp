/*
 * Plays the skill choice of a run the way a player meets it, by tapping named buttons and letting
 * frames pass, and checks which cards are taken, what can still be tapped and whether the run goes
 * on. The door opens on three cards, a tap on one takes it, and the door closes. Time::Scale() is
 * the state that the tests share with the game: 0 while a choice or a break holds the run, 1 once
 * it moves again. Special cases build on this: ads that pay for cards, the bonus choice after the
 * fourth pick and the break after the fifth.
 */
#include "base/format.h"
#include "core/const.h"
#include "engine/ui/text.h"
#include "support/hud_test.h"

namespace scrapline {
namespace {

class SkillChoiceTest : public HudTest {
 protected:
  // A price of -1 makes the card cost an ad. This changes the data of the card that lies at this
  // place right now, so call it after the choice has been dealt.
  static void MakeAdPriced(std::size_t place) {
    const_cast<SkillSelectData*>(Card(place).GetSkillSelectData())->price = -1;
  }

  static bool IsBonusOffered() { return Hud().GetAdButtonState() == UI_InGame::AdButtonState::Shown; }

  // The bonus follows the fourth pick: after three picks the door is shut, and after one more it
  // stands open with the ad button shown. CardsTaken() is therefore 4 for the tests that start
  // here. It returns void because the ASSERT macros need that.
  static void StartAtBonusChoice() {
    SetPresses(2);
    StartEmptyRun();
    PlayChoices(3);
    ASSERT_FALSE(Hud().IsOpenDoor());
    PlayChoices(1);
    ASSERT_TRUE(IsBonusOffered());
  }

  // Stops at the tap that closes the popup; the callers step on themselves to see the cards
  // arrive.
  static void WinAllThree() {
    Tap("getAllAdsBtn");
    WatchAd();
    EXPECT_EQ(PopupNames(), Names{"PopupIngameAdRecieve"});
    Tap("P_CloseBtn");
  }
};

TEST_F(SkillChoiceTest, ACardShowsItsRow) {
  StartEmptyRun();
  // Stored levels count from 0, so this 2 is the "Lv.3" of the first case.
  Record().Gears[E_GearType::Saw].Level = 2;
  struct Case {
    int row;
    const char* description;
    const char* gearLevel;
    const char* price;
  };
  for (const Case& test : {Case{1, "Adds a saw", "Lv.3", "FREE"}, Case{19, "3 press", "", "FREE"},
                           Case{26, "visit +1", "", "FREE"}, Case{100006, "gold bars", "", "AD"}}) {
    SCOPED_TRACE(test.row);
    const SkillSelectData& row = SkillSelectData::SkillSelectDataMap[test.row];
    Item_SkillCard& card = Card(0);
    card.SetData(row, {});
    EXPECT_NE(card.skillDescText->GetText().find(test.description), std::string::npos);
    // A count of 1 written as a percentage would read 100%, which this search for "00" catches.
    EXPECT_EQ(card.skillDescText->GetText().find("00"), std::string::npos) << "a count is no percentage";
    // A hidden label counts as empty, whatever text it still holds.
    EXPECT_EQ(card.gearLevelText->Object().ActiveSelf() ? card.gearLevelText->ShownText() : "", test.gearLevel);
    EXPECT_EQ(card.skillPriceText->GetText(), test.price);
    EXPECT_EQ(std::ranges::count_if(card.starGrade->stars, [](auto star) { return star->ActiveSelf(); }), row.rarity);
  }
}

// The reload given here must stay out of sight: refreshBtn is missing from the scripted choices
// and from the free one after them, though a player past the first game would see it.
TEST_F(SkillChoiceTest, TheFirstGameAllowsOnlyTheScriptedCardSevenTimes) {
  Record().IsFirstGame = true;
  GiveFreeReloads(1);
  StartEmptyRun();
  EXPECT_EQ(Buttons(), Names{}) << "no exit and no press";

  for (const int place : Const::FIRST_GAME_SKILL_SELECT_INDEX) {
    Hud().OpenDoor(false);
    StepUntil([] { return !Buttons().empty(); });
    ASSERT_EQ(Buttons(), Names{Format("card{0}", place)});
    const GameObject& card = Card(static_cast<std::size_t>(place)).Object();
    EXPECT_NEAR(Distance(GameObject::Find("Arrow")->Position(), card.Position() + Vec2{0, 1.25F}), 0, 0.01);
    Tap(card);
    StepUntil([] { return !Hud().IsOpenDoor(); });
  }
  OpenChoice();
  EXPECT_EQ(Buttons(), (Names{"card0", "card1", "card2"}));
  EXPECT_FALSE(GameObject::Find("Arrow"));
}

TEST_F(SkillChoiceTest, AHastyPickLeavesNothingElseToTap) {
  GiveFreeReloads(1);
  StartEmptyRun();
  PlayChoices(1);

  Hud().OpenDoor(false);
  EXPECT_EQ(Time::Scale(), 0);
  TapWhenReady("card0");
  // Looks at each frame until time runs again, because a button that came back for a single frame
  // would be enough for a second pick.
  while (Time::Scale() == 0) {
    ASSERT_EQ(Buttons(), Names{});
    StepFrames();
  }
  StepFor(1s);
  EXPECT_EQ(CardsTaken(), 2);
  // The stack grows with picks, not with reloads: two picks make 2 here, while one pick and two
  // reloads make 1 in the test below.
  EXPECT_EQ(Run().GetRefreshSkillStack(), 2);

  OpenChoice();
  EXPECT_EQ(Buttons(), (Names{"card0", "card1", "card2", "refreshBtn"}));
}

TEST_F(SkillChoiceTest, FreeReloadsDealAgainUntilTheyRunOut) {
  GiveFreeReloads(2);
  StartEmptyRun();
  PlayChoices(1);
  OpenChoice();
  // Compares which rows lie at the three places, so the same three cards in another order also
  // count as a new deal.
  const auto offer = [] {
    return std::array{Card(0).GetSkillSelectData(), Card(1).GetSkillSelectData(), Card(2).GetSkillSelectData()};
  };
  for (int reload = 0; reload < 2; ++reload) {
    const auto before = offer();
    TapWhenReady("refreshBtn");
    StepFor(1500ms);
    EXPECT_NE(offer(), before);
  }
  EXPECT_EQ(Buttons(), (Names{"card0", "card1", "card2"}));
  EXPECT_EQ(Run().GetRefreshSkillStack(), 1);
  // A reload deals again within the same choice, so the run must still stand.
  EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(SkillChoiceTest, AnAdPricedCardIsTakenOnlyOnceItsAdHasPaid) {
  StartEmptyRun();
  OpenChoice();
  MakeAdPriced(0);
  // This ad is closed after two seconds, before it has paid: no card is taken, and the choice
  // stays open with its three cards. The second ad is watched to its end.
  Tap("card0");
  StepFor(2s);
  TapWhenReady("adCloseBtn");
  StepFor(1s);
  EXPECT_EQ(CardsTaken(), 0);
  EXPECT_EQ(Buttons(), (Names{"card0", "card1", "card2"}));

  Tap("card0");
  WatchAd();
  EXPECT_EQ(CardsTaken(), 1);
  EXPECT_FALSE(Hud().IsOpenDoor());
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(SkillChoiceTest, TheBonusChoiceCanBeDeclinedButNotPickedFrom) {
  StartAtBonusChoice();
  EXPECT_EQ(Time::Scale(), 0);
  Tap("card0");
  StepFor(500ms);
  EXPECT_EQ(PopupNames(), Names{"PopupAlert"});
  TapWhenReady("P_PositiveBtn");

  TapWhenReady("OnClickNoAllAds");
  StepFor(1s);
  // The four picks that led here and nothing from the bonus.
  EXPECT_EQ(CardsTaken(), 4);
  EXPECT_FALSE(Hud().IsOpenDoor());
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(SkillChoiceTest, TheBonusAdTakesAllThreeAndToastsEachInTurn) {
  StartAtBonusChoice();
  // With nothing left to pay, the one ad covers the three cards. A card priced at an ad would
  // still wait for its own, as the next test shows.
  for (const auto& card : Hud().skillCardList) const_cast<SkillSelectData*>(card->GetSkillSelectData())->price = 0;
  WinAllThree();

  int toasts = 0;
  for (int frame = 0, wasUp = 0; frame < 10 * 60; ++frame, StepFrames()) {
    const int isUp = GameObject::Find("upgradeToast") ? 1 : 0;
    // Counts the frames in which a toast appears after one without it: up-states 0 1 1 0 1 give 2.
    // Toasts that followed each other without a gap would count as one, so the sum also proves
    // that they come in turn.
    toasts += isUp > std::exchange(wasUp, isUp) ? 1 : 0;
  }
  EXPECT_EQ(toasts, 1 + 3) << "the fourth pick's, and the bonus cards'";
  EXPECT_EQ(CardsTaken(), 7);
  EXPECT_GE(Presses(), 5);
  EXPECT_FALSE(Hud().IsOpenDoor());
}

TEST_F(SkillChoiceTest, ALateRewardOfATakeAllGrantsItsCardAndClosesNothing) {
  StartAtBonusChoice();
  MakeAdPriced(2);
  WinAllThree();
  StepUntil([] { return !Hud().IsOpenDoor(); });
  // Four picks and the two bonus cards that needed no further ad; the third card still waits for
  // its own.
  ASSERT_EQ(CardsTaken(), 6);

  // The next choice is already open when the late ad pays. The reward must add its card, making 7,
  // without closing this choice or starting time.
  Hud().OpenDoor(false);
  WatchAd();
  EXPECT_EQ(CardsTaken(), 7);
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(Buttons(), (Names{"card0", "card1", "card2"}));
}

TEST_F(SkillChoiceTest, TheFifthPickOpensABreakThatEarnsAnotherChoice) {
  SetProgress(0, 0, 2);
  StartEmptyRun();
  PlayChoices(4);
  EXPECT_EQ(PopupNames(), Names{});
  PlayChoices(1);
  EXPECT_EQ(PopupNames(), Names{"PopupPayback"});
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(Buttons(), Names{});

  TapWhenReady("adCloseBtn");
  StepUntil([] { return std::ranges::count(Buttons(), "closeBtn") > 0; });
  EXPECT_FALSE(Shows("Here it comes!")) << "the ad has been and gone";
  EXPECT_TRUE(Shows("Your extra card is ready!"));
  TapWhenReady("closeBtn");
  StepFor(1500ms);
  EXPECT_EQ(Time::Scale(), 0);
  // However long the player thinks over the earned choice, the pick from it lets the run go on and
  // opens no further break.
  SkipTime(5min);
  PickPlainCard();
  EXPECT_EQ(CardsTaken(), 6);
  EXPECT_EQ(Time::Scale(), 1);

  // The earned sixth card is left out of the count. If it counted, the break would already come
  // with this pick and not with the next.
  PlayChoices(1);
  EXPECT_EQ(PopupNames(), Names{});
  PlayChoices(1);
  EXPECT_EQ(PopupNames(), Names{"PopupPayback"}) << "every second counted pick";
}

TEST_F(SkillChoiceTest, ThePressTutorialWaitsForABreakAndTheChoiceThatItEarns) {
  SetProgress(0, 0, 2);
  StartEmptyRun();
  PlayChoices(4);
  // The tutorial gets 1900 ms before the door opens and 200 ms after it, so it falls due with a
  // choice on screen. It must then hold back through the pick, the break and the earned choice;
  // only after those is pressBtn the one thing to tap.
  Hud().ShowPressMachineTutorial();
  StepFor(1900ms);
  Hud().OpenDoor(false);
  // As when the tutorial fell due while the choice before this one was closing.
  Time::SetScale(1);
  StepFor(200ms);
  // Opening the door had stopped time, so it is stopped again before the choice is played on.
  Time::SetScale(0);
  StepFor(1500ms);
  PickPlainCard();
  ASSERT_EQ(PopupNames(), Names{"PopupPayback"});
  TapWhenReady("adCloseBtn");
  TapWhenReady("closeBtn");
  StepFor(1500ms);
  PickPlainCard();
  EXPECT_EQ(Buttons(), Names{"pressBtn"});
  Tap("pressBtn");
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(SkillChoiceTest, ABeginnerGetsNoBreak) {
  // Differs from the break test only in the last number, 1 in place of 2; the same five picks then
  // bring no popup.
  SetProgress(0, 0, 1);
  StartEmptyRun();
  PlayChoices(5);
  EXPECT_EQ(PopupNames(), Names{});
}

}  // namespace
}  // namespace scrapline
