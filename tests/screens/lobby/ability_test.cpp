/*
 * Checks the tab where ability cards are drawn for coins, together with the list and the texts of
 * the owned cards. A draw takes its coins and adds its cards and its count to the player's record
 * at once, and the popup that shows the cards follows some frames later. The tests therefore read
 * the record straight after a call and the popups only after stepping. Restart() brings back what
 * was saved, which tells a stored result from one that is merely on screen.
 */
#include <gmock/gmock.h>

#include "screens/lobby/ability/ability_builders.h"
#include "screens/lobby/ability/ability_card_gacha_popup.h"
#include "screens/lobby/ability/card_facts.h"
#include "screens/lobby/ability/tab_fragment_ability_gacha.h"
#include "screens/lobby/ability/tab_fragment_ability_list.h"
#include "shell/kit/kit.h"
#include "support/shell_test.h"

namespace scrapline {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class AbilityTest : public ShellTest {
 protected:
  AbilityTest() { RegisterAbilityTemplates(); }

  // The tab is built alone under a canvas, without the rest of the lobby, and gets half a second
  // to settle. The new player's gift of coins has arrived by the time this returns.
  static TabFragment_AbilityGacha& OpenTab() {
    GameObject& tab = AddAbilityTab(AddCanvas(GameObject::Create("MainCanvas")).Object());
    tab.SetActive(true);
    StepFor(500ms);
    return *tab.GetComponentInChildren<TabFragment_AbilityGacha>();
  }

  static void TapAndWait(std::string_view name) {
    Tap(name);
    StepFor(500ms);
  }

  // Goes from card to skill row to skill type and takes the first match. The table must hold a
  // card of the type, since the result is dereferenced as it is.
  static const AbilityCardData& CardWith(E_SkillType type) {
    return *std::ranges::find(AbilityCardData::AbilityCardDataList, type,
                              [](const auto& card) { return SkillData::SkillDataMap[card.skill_idx].skill_type; });
  }
};

TEST_F(AbilityTest, ANewPlayerIsGivenTenCardsAndLedToThem) {
  OpenTab();
  // Exactly the price of ten cards, so the draw below leaves 0, as its event line reports.
  EXPECT_EQ(Player().GetItemCount(E_ItemType::Coin_B), 50);
  const auto arrow = [] { return GameObject::Find("Arrow_Pointer"); };
  EXPECT_EQ(arrow()->Parent()->Name(), "gachaTenBtn");
  EXPECT_EQ(arrow()->LocalPosition(), (Vec2{0, 32}));
  TapAndWait("gachaTenBtn");
  EXPECT_THAT(PopupNames(), ElementsAre("PopupGacha"));
  // The close button comes only once the cards are turned, which OnClickSkip brings forward.
  EXPECT_FALSE(GameObject::Find(kCloseButtonTag)) << "the cards are still being turned";
  TapAndWait("OnClickSkip");
  TapAndWait(kCloseButtonTag);
  EXPECT_EQ(arrow()->Parent()->Name(), "tabAbility");
  EXPECT_EQ(arrow()->LocalPosition(), (Vec2{0, 32}));
  EXPECT_THAT(eventLines, Contains(HasSubstr("m_gacha multiple=10 left=0")));

  // With no coins left this shows another popup instead of drawing, and the count read after the
  // restart is still 10.
  TapAndWait("gachaOneBtn");
  EXPECT_THAT(PopupNames(), ElementsAre("PopupItemView"));
  Restart();
  EXPECT_EQ(Player().GetRecordCount(E_RecordCountKeys::AbilityCardGacha), 10);
  EXPECT_FALSE(Record().AbilityCardList.empty());
}

// The second is started while the first waits for its popup; each pays at once and shows its own cards.
TEST_F(AbilityTest, TwoDrawsStartedTogetherAreBothPaidAndShown) {
  Record().AbilityCardList = {{AbilityCardData::AbilityCardDataList[0].index, 1, 0}};
  // One card costs 5 and ten cost 50. A card is owned already and opening the tab adds no gift, so
  // the two draws must end at exactly 0.
  Player().AddItem(E_ItemType::Coin_B, 5 + 50);
  TabFragment_AbilityGacha& machine = OpenTab();
  machine.OnClickGacha(1);
  machine.OnClickGacha(10);
  // Read before a single frame has passed: payment and count belong to the call itself and do not
  // wait for a popup.
  EXPECT_EQ(Player().GetItemCount(E_ItemType::Coin_B), 0);
  EXPECT_EQ(Player().GetRecordCount(E_RecordCountKeys::AbilityCardGacha), 11);
  StepFor(100ms);
  ASSERT_THAT(PopupNames(), ElementsAre("PopupGacha", "PopupGacha"));
  const auto shown = [](std::size_t popup) {
    const auto& results = Popups().Popups()[popup].GetPopup().GetComponent<AbilityCardGachaPopup>()->resultList;
    // The popup's list can hold more slots than were drawn, so only the active ones are counted.
    return std::ranges::count_if(results, [](const auto& result) { return result->Object().ActiveSelf(); });
  };
  EXPECT_EQ(shown(0), 1);
  EXPECT_EQ(shown(1), 10);
}

TEST_F(AbilityTest, EachBonusIsPaidOnceHoweverFastItIsClaimed) {
  // 179 draws at 15 a bonus make eleven bonuses due and leave 14 towards the next.
  Player().AddRecordCount(E_RecordCountKeys::AbilityCardGacha, 11 * 15 + 14);
  TabFragment_AbilityGacha& machine = OpenTab();
  // Thirteen claims within one frame, two more than are due; the last two must neither pay nor
  // open a popup.
  for (int claim = 0; claim < 13; ++claim) machine.OnClickGetBonusReward();
  StepFor(500ms);
  EXPECT_EQ(Record().AbilityGachaBonusRewardIdx, 11);
  EXPECT_EQ(PopupNames().size(), 11U);
  EXPECT_FALSE(machine.getBonusRewardBtn->ActiveSelf());
  EXPECT_EQ(machine.bonusRewardCountText->GetText(), "Bonus 14/15");
}

// The cards and the bonus are in the record, and the next save tries again; the player sees what was paid for.
TEST_F(AbilityTest, ADrawOrABonusWhoseSaveFailsIsStillShown) {
  Record().AbilityCardList = {{AbilityCardData::AbilityCardDataList[0].index, 1, 0}};
  Player().AddItem(E_ItemType::Coin_B, 5);
  // The single draw below makes this 15, which is what lets the bonus be claimed while the disk
  // still fails.
  Player().AddRecordCount(E_RecordCountKeys::AbilityCardGacha, 14);
  TabFragment_AbilityGacha& machine = OpenTab();
  {
    // Writes fail until this goes out of scope at the closing brace, so both the draw and the
    // bonus run into it.
    const FailingWrites fullDisk(device.Folder());
    TapAndWait("gachaOneBtn");
    EXPECT_THAT(PopupNames(), ElementsAre("PopupGacha"));
    machine.OnClickGetBonusReward();
    StepFor(500ms);
  }
  // Takes the errors out of the log as it reads them, so that these expected ones do not stay
  // behind.
  EXPECT_THAT(std::exchange(log.errors, {}),
              testing::IsSupersetOf({HasSubstr("saving a card draw"), HasSubstr("saving a draw bonus")}));
  EXPECT_EQ(PopupNames().size(), 2U);
  EXPECT_EQ(Record().AbilityGachaBonusRewardIdx, 1);
  EXPECT_EQ(Player().GetItemCount(E_ItemType::Coin_B), 0);
}

TEST_F(AbilityTest, OwnedCardsComeFirstAndAnUnknownOneIsKeptButNotShown) {
  const auto& cards = AbilityCardData::AbilityCardDataList;
  ASSERT_EQ(cards[0].rarity, cards[1].rarity);
  // The second number is the level. The two known cards share a rarity, so level 5 goes before
  // level 3 although the table has them the other way round.
  Record().AbilityCardList = {{cards[0].index, 3, 0}, {9999, 1, 0}, {cards[1].index, 5, 0}};
  const auto sorted = TabFragment_AbilityList::GetSortedDataList();
  EXPECT_EQ(sorted[0], &cards[1]);
  EXPECT_EQ(sorted[1], &cards[0]);
  // After the owned cards come the others, the highest rarity first.
  EXPECT_EQ(sorted[2]->rarity, kRarities);

  OpenTab();
  TapAndWait("tabAbility");
  EXPECT_THAT(VisibleTexts(), Contains("2/" + std::to_string(cards.size())));
  TapAndWait("OnClickInfo");
  EXPECT_THAT(VisibleTexts(), Contains(EffectText(cards[1])));
  // The unknown card is left out of the 2 that the tab counts but stays in the record.
  EXPECT_EQ(Record().AbilityCardList.size(), 3U);
}

TEST_F(AbilityTest, AnEffectIsToldAsAPercentageOrACountAtTheCardsLevel) {
  const AbilityCardData& damage = CardWith(E_SkillType::All_Power_Up);
  const AbilityCardData& reloads = CardWith(E_SkillType::Free_Reload_Count);
  std::vector<SkillData> skills = SkillData::SkillDataList;
  // Sets the values here, so that the expected texts do not depend on the table.
  for (SkillData& skill : skills) skill.value = skill.index == damage.skill_idx ? 0.05F : 1.2F;
  SkillData::Publish(skills);
  // A card that is not owned yet is described as at level 1.
  EXPECT_THAT(EffectText(damage), HasSubstr("+5.0%"));
  Record().AbilityCardList = {{damage.index, 2, 0}, {reloads.index, 3, 0}};
  EXPECT_THAT(EffectText(damage), HasSubstr("+10.0%"));
  // 1.2 at level 3 would be 3.6; a count drops the fraction and is not rounded up to 4.
  EXPECT_THAT(EffectText(reloads), testing::EndsWith("+3"));
}

}  // namespace
}  // namespace scrapline
