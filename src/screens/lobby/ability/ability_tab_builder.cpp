/*
 * Builds the lobby's ability tab: two sub-pages in the same space, the card machine and the
 * collection, above a bar with a tab for each. AddAbilityTab creates the page and its
 * Fragment_Ability first, because both page builders store that fragment as their parent. The
 * builders then make the widgets and put handles to them into the page components, with BuildTile
 * as the prefab for the collection's tiles. Last come two animator states that swap the sub-pages,
 * each hiding one and sliding in the other.
 */
#include "base/format.h"
#include "engine/ui/scroll_view.h"
#include "screens/lobby/ability/ability_builders.h"
#include "screens/lobby/ability/tab_fragment_ability_gacha.h"
#include "screens/lobby/ability/tab_fragment_ability_list.h"
#include "screens/lobby/tab_page.h"
#include "shell/kit/kit.h"
#include "shell/kit/motion.h"
#include "shell/tutorial/pointer_arrow.h"

namespace scrapline {
namespace {

// They lie at the foot, where the arrow that points at them has room above.
constexpr float kSubTabsHeight = 116;

void AddCardMachine(GameObject& page) {
  GameObject& machine = AddRect(page, "Machine", Placement::Centered({0, 180}, {580, 600}));
  machine.SetLocalScale(0.9F);
  AddRays(machine, {0, 40}, 1000, palette::kViolet.WithAlpha(0.3F));
  const SpriteRef leverPicture = FindSprite("Atlas_Lobby", "card_machine_lever");
  // Pivot and size come from the sprite, so the lever swings about the point set in its picture.
  // The sprite has to exist, as it is dereferenced here.
  const Placement hinge{.pivot = leverPicture->pivot, .position = {286, -36}, .sizeDelta = leverPicture->size};
  GameObject& lever = AddIcon(machine, "Lever", hinge, leverPicture).Object();
  AddIcon(machine, "Body", Placement::Fill(), FindSprite("Atlas_Lobby", "card_machine"));

  auto& idle = machine.AddComponent<Animator>(Timing::Real);
  idle.defaultState = "Idle";
  // In each loop of 3 s the lever rests until 1.8 s, is down at 2.16 s and springs back by the
  // end.
  idle.State("Idle", 3s).Rotation(lever, {{0.6F, 0}, {0.72F, -32}, {1, 0, Ease::OutElastic}}).Loop();
}

void AddBonusRow(GameObject& page, TabFragment_AbilityGacha& gacha) {
  GameObject& row = AddPanel(page, "Bonus", Placement::Centered({0, -180}, {660, 136}), "panel_plain");
  gacha.bonusReward = AddItemIcon(row, "bonusReward", Placement::At(Anchor::kLeft, {72, 2}, {108, 108}));
  GameObject& gauge = AddRow(row, "Gauge", Placement::Fill({140, 12, 18, 8}), 14).Object();
  GameObject& progress = AddRect(gauge, "Progress", Placement::Sized({0, 104}));
  // With no width of its own, the progress part takes what the row leaves: 660 less the insets of
  // 140 and 18 is 502, of which the claim button uses 180 while it shows.
  progress.AddComponent<LayoutElement>().flexibleSize = {1, 0};
  gacha.bonusRewardCountText = AddText(progress, "Count", Placement::AlongTop(56), "", LabelStyle(30));
  gacha.bonusRewardProgress = AddBar(progress, "Bar", Placement::AlongBottom(36, 8), Tone::Yellow);
  const KitButton claim =
      AddTextButton(gauge, "getBonusRewardBtn", Placement::Sized({180, 96}), Tone::Yellow, "Lobby/Gacha_Bonus_Claim");
  claim.OnClick(gacha, [&gacha] { gacha.OnClickGetBonusReward(); });
  AddPulse(claim.Object());
  gacha.getBonusRewardBtn = claim.Object();
}

void BuildMachinePage(GameObject& page, Fragment_Ability& fragment) {
  auto& gacha = page.AddComponent<TabFragment_AbilityGacha>();
  gacha.parentFragment = fragment;
  AddCardMachine(page);
  AddBonusRow(page, gacha);
  // The two buttons are 316 wide with centres 340 apart, so 24 remains between them.
  gacha.gachaOneBtn = AddPriceButton(page, "gachaOneBtn", Placement::Centered({-170, -340}, {316, 136}), Tone::Green);
  gacha.gachaTenBtn = AddPriceButton(page, "gachaTenBtn", Placement::Centered({170, -340}, {316, 136}), Tone::Violet);
  // The first draw is pointed at across the bonus gauge, which a whole arrow would lie on.
  gacha.gachaTenBtn->Object().AddComponent<PointedFrom>().scale = 0.6F;
}

// The object itself takes the taps, and the visible parts hang on its "Card" child.
void BuildTile(GameObject& object) {
  auto& tile = object.AddComponent<Item_AbilityCard>();
  GameObject& card = AddRect(object, "Card", Placement::Fill());
  MakeTappable(object);
  tile.gradeIcon = AddImage(card, "Frame", Placement::Fill(), nullptr);
  // One image shows the frame here, so the tile keeps sprites instead of objects. Entry rarity - 1
  // belongs to that rarity.
  for (int rarity = 1; rarity <= kRarities; ++rarity)
    tile.gradeIconList.push_back(UiSprite(Format("card_frame_{0}", rarity)));
  tile.iconImage = AddIcon(card, "Picture", Placement::Centered({0, 28}, {128, 128}), nullptr);
  // The lock has the same centre as the larger copies bar below, and no field of the tile refers
  // to it, so what shows there depends on the bar.
  AddIcon(card, "Lock", Placement::Centered({0, -75}, {32, 32}), UiSprite("icon_lock"), kWhite.WithAlpha(0.5F));
  tile.amountProgress = AddBar(card, "Copies", Placement::Centered({0, -75}, {134, 40}), Tone::Green);
  tile.levelText = AddText(tile.amountProgress->Object(), "Level", Placement::Fill(), "", LabelStyle(26));
  tile.upgradeArrowObj =
      AddIcon(card, "Arrow", Placement::Centered({-58, -34}, {42, 48}), UiSprite("arrow_up")).Object();
  AddBob(*tile.upgradeArrowObj, 8);
  tile.redDot = AddRedDot(card);
}

void BuildCollectionPage(GameObject& page, Fragment_Ability& fragment) {
  auto& list = page.AddComponent<TabFragment_AbilityList>();
  list.parentFragment = fragment;
  GameObject& header = AddRect(page, "Header", Placement::AlongTop(96, 0, 20));
  // The right inset of 300 keeps the title clear of the count, which is 180 wide and itself stands
  // 112 in from the edge to leave room for the 92 wide button.
  AddTermText(header, "Title", Placement::Fill({.left = 8, .right = 300}), "Lobby/Ability_Collection",
              LabelStyle(40, kWhite, TextAlign::Left));
  list.haveCountText = AddText(header, "Count", Placement::Pinned(Anchor::kRight, {-112, 0}, {180, 60}), "",
                               LabelStyle(38, palette::kYellow, TextAlign::Right));
  AddIconButton(header, "OnClickInfo", Placement::Pinned(Anchor::kRight, {}, {92, 92}), Tone::Blue, "icon_list")
      .OnClick(list, [&list] { list.OnClickInfo(); });

  // The inset of 104 leaves 8 below the header, which is 96 high.
  GameObject& well = AddPanel(page, "Well", Placement::Fill({10, 4, 10, 104}), "panel_inset");
  GameObject& content = AddScrollView(well, "CardGrid", Placement::Fill(6)).content->Object();
  // The cells are the 200 by 280 card at 0.825, so frames keep their proportions. Four in a row
  // need 4 * 165 + 3 * 10 + 2 * 12 = 714.
  content.AddComponent<GridLayout>(Vec2{165, 231}, Vec2{10, 12}, 4).padding = Insets::All(12);
  list.cardListContainer = content;
  list.cardPrefab = BuildTile;
}

}  // namespace

GameObject& AddAbilityTab(GameObject& parent) {
  const TabPage tab = AddTabPage(parent, "fragmentAbility", "arcade");
  tab.page.SetActive(false);
  auto& fragment = tab.page.AddComponent<Fragment_Ability>();
  // Both pages end 116 above the foot. The tab bar is 92 high and starts at 16, so it reaches 108
  // and stays clear of them.
  GameObject& machine = AddRect(tab.room, "MachinePage", Placement::Fill({.bottom = kSubTabsHeight}));
  GameObject& collection = AddRect(tab.room, "CollectionPage", Placement::Fill({.bottom = kSubTabsHeight}));
  BuildMachinePage(machine, fragment);
  BuildCollectionPage(collection, fragment);
  // The machine page is the one showing at first, in keeping with its tab being the first in the
  // bar.
  collection.SetActive(false);
  // The order here sets the indices: GetTab(1) below is "tabAbility".
  fragment.tabs = AddTabBar(tab.room, "tabs", Placement::AlongBottom(92, 16, 46),
                            {{"tabMachine", "Lobby/Ability_Tab_Machine"}, {"tabAbility", "Lobby/Ability_Tab_Cards"}});
  // Between it and the draw buttons there is room only for a small arrow.
  fragment.tabs->GetTab(1).Object().AddComponent<PointedFrom>().scale = 0.5F;

  fragment.animator = tab.page.AddComponent<Animator>(Timing::Real);
  // Captures by reference, which holds because it is called just below and not kept.
  const auto slideIn = [&](std::string state, GameObject& shown, GameObject& hidden, float from) {
    fragment.animator->State(std::move(state), 250ms)
        .Inactive(hidden)
        .Active(shown, 0)
        .X(shown, {{0, from}, {1, 0, Ease::OutCubic}});
  };
  // The machine comes in from the left and the collection from the right, matching the order of
  // their tabs.
  slideIn("Machine_Show", machine, collection, -200);
  slideIn("Ability_Show", collection, machine, 200);
  return tab.page;
}

}  // namespace scrapline
