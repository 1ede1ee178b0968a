/*
 * Builds the three ability popups and registers each builder under a template name. A builder adds
 * the popup's component, creates the widgets and stores handles to them in the component's fields.
 * Parts that depend on the card, such as the rarity frames, are built in full and left hidden
 * until SetData picks the right one. The draw result goes further: its ten slots are shared by two
 * animator states, one for a single card and one for ten. List order matters throughout, because
 * the components find frames and slots by index.
 */
#include "base/format.h"
#include "engine/scene/templates.h"
#include "engine/ui/scroll_view.h"
#include "screens/lobby/ability/ability_builders.h"
#include "screens/lobby/ability/ability_card_gacha_popup.h"
#include "screens/lobby/ability/ability_card_popup.h"
#include "screens/lobby/ability/ability_list_popup.h"
#include "shell/kit/motion.h"
#include "shell/kit/popup_frame.h"

namespace scrapline {
namespace {

constexpr Vec2 kCardSize{200, 280};

// A card's frame at its natural size, hidden, with its rarity in stars on the plate.
GameObject& AddCardFrame(GameObject& parent, int rarity) {
  GameObject& frame = AddPanel(parent, "Frame", Placement::Sized(kCardSize), Format("card_frame_{0}", rarity));
  GameObject& stars = AddRow(frame, "Stars", Placement::Centered({0, -91}, {170, 40}), -3).Object();
  for (int star = 0; star < rarity; ++star) AddIcon(stars, "Star", Placement::Sized({35, 35}), UiSprite("icon_star"));
  frame.SetActive(false);
  return frame;
}

Image& AddCardPicture(GameObject& parent) {
  return AddIcon(parent, "Picture", Placement::Centered({0, 34}, {160, 160}), nullptr);
}

// The parts of one slot that AddReveal moves separately. The item's own object takes position and
// scale, turning is squeezed flat for the flip, and back and front change places at that moment.
struct ResultCard {
  Item_AbilityCardGachaResult& item;
  GameObject& turning;
  GameObject& back;
  GameObject& front;
};

ResultCard AddResultCard(GameObject& parent, int position) {
  GameObject& slot = AddRect(parent, "Result", Placement::Sized(kCardSize));
  auto& item = slot.AddComponent<Item_AbilityCardGachaResult>();
  GameObject& turning = AddRect(slot, "Turning", Placement::Fill());
  GameObject& back = AddDecoration(turning, "Back", Placement::Fill(), "card_back").Object();
  GameObject& front = AddRect(turning, "Front", Placement::Fill());
  item.fanfareEff = AddRays(front, {}, 520, palette::kYellow.WithAlpha(0.8F)).Object();

  GameObject& face = AddRect(front, Format("drawnCard{0}", position), Placement::Fill());
  MakeTappable(face);
  item.icon = face.AddComponent<Icon_Item>();
  item.icon->defaultBg = AddDecoration(face, "Blank", Placement::Fill(), "card_back").Object();
  // The frames lie on top of each other, in rising order of rarity, so that entry rarity - 1 is
  // the one to show.
  for (int rarity = 1; rarity <= kRarities; ++rarity) item.icon->gradeBgList.emplace_back(AddCardFrame(face, rarity));
  item.icon->iconImage = AddCardPicture(face);

  item.upgradeEff = AddDecoration(front, "LevelUp", Placement::At(Anchor::kTop, {0, -4}, {190, 48}), "badge").Object();
  AddTermText(*item.upgradeEff, "Label", Placement::Fill({10, 4, 10, 2}), "Popup/Gacha_Level_Up", LabelStyle(28));
  AddPopIn(*item.upgradeEff);
  item.upgradeEff->SetActive(false);
  // SetGachaResult wakes the slots it has cards for, so a single draw leaves the other nine
  // hidden.
  slot.SetActive(false);
  return {item, turning, back, front};
}

struct Spot {
  Vec2 position;
  float scale;
};

// Ten cards lie in rows of three, four and three.
std::vector<Spot> SpotsOfTen() {
  std::vector<Spot> spots;
  float y = 300;
  for (const int count : {3, 4, 3}) {
    // Centres each row on x = 0 with 180 between cards: three lie at -180, 0 and 180, four at
    // -270, -90, 90 and 270. At scale 0.84 a card is 168 wide, which leaves a gap of 12.
    for (int i = 0; i < count; ++i) spots.push_back({{static_cast<float>(2 * i - count + 1) * 90, y}, 0.84F});
    y -= 260;
  }
  return spots;
}

// The cards are dealt face down to their spots, and then turned one after another.
AnimationState& AddReveal(AbilityCardGachaPopup& popup, std::string name, const std::vector<ResultCard>& cards,
                          const std::vector<Spot>& spots) {
  constexpr Seconds kDeal = 650ms;
  constexpr Seconds kTurn = 260ms;
  // Ten cards take 650 + 2600 + 200 = 3450 ms, and one takes 1110 ms.
  const Seconds length = kDeal + kTurn * static_cast<int>(spots.size()) + 200ms;
  // Animator keys are fractions of the state's length, so every time below passes through here.
  const auto at = [length](Seconds time) { return static_cast<float>(time / length); };
  AnimationState& state = popup.reveal->State(std::move(name), length);
  // Goes by the spots and not the cards, so "One" moves just the first slot. There must be at
  // least as many cards as spots.
  for (std::size_t i = 0; i < spots.size(); ++i) {
    const ResultCard& card = cards[i];
    GameObject& slot = card.item.Object();
    // The last of ten leaves at 270 ms and lands at 620 ms, just before the first card turns at
    // 650 ms.
    const Seconds leaves = 30ms * static_cast<int>(i);
    const Seconds turns = kDeal + kTurn * static_cast<int>(i);
    const auto deal = [&](float from, float to) {
      return Curve{{at(leaves), from}, {at(leaves + 350ms), to, Ease::OutBack}};
    };
    // Halfway through the turn the card has no width, so back and front can be swapped unseen. For
    // the first of ten that is 780 ms, or about 0.226 of the state.
    const float edgeOn = at(turns + kTurn / 2);
    // The events capture the popup and the item component themselves. A reference to card would
    // dangle, since the vector it lives in ends with BuildDrawResult.
    state.X(slot, deal(0, spots[i].position.x))
        .Y(slot, deal(-200, spots[i].position.y))
        .Scale(slot, deal(0, spots[i].scale))
        .ScaleX(card.turning, {{at(turns), 1}, {edgeOn, 0, Ease::InQuad}, {at(turns + kTurn), 1, Ease::OutBack}})
        .Active(card.back, 0, edgeOn)
        .Active(card.front, edgeOn)
        .Event(edgeOn, [&popup] { popup.PlaySfx("sfx_pop"); })
        .Event(at(turns + kTurn), [&item = card.item] { item.ShowUpgradeEffect(); });
  }
  return state;
}

void BuildDrawResult(GameObject& root) {
  auto& popup = root.AddComponent<AbilityCardGachaPopup>();
  GameObject& content = BuildPopupStage(popup, palette::kDimmer.WithAlpha(0.96F)).content;
  AddRays(content, {0, 40}, 1300, palette::kViolet.WithAlpha(0.3F));
  const std::vector<Spot> spots = SpotsOfTen();
  std::vector<ResultCard> cards;
  while (cards.size() < spots.size()) {
    cards.push_back(AddResultCard(content, static_cast<int>(cards.size())));
    // Same order as cards, so the result at index i is the one that turns at spot i.
    popup.resultList.emplace_back(cards.back().item);
  }
  AddRibbon(content, {0, 520}, 560, "Popup/Gacha_Title", "ribbon_blue");

  // The skip and close buttons share this place and take turns on it.
  const Placement foot = Placement::Centered({0, -470}, {320, 108});
  GameObject& skip = AddTextButton(content, "OnClickSkip", foot, Tone::Steel, "Popup/Gacha_Skip", "icon_skip")
                         .OnClick(popup, [&popup] { popup.OnClickSkip(); })
                         .Object();
  GameObject& close = AddTextButton(content, kCloseButtonTag, foot, Tone::Green, "Common/Common_Positive").Object();
  close.SetTag(kCloseButtonTag);

  popup.reveal = content.AddComponent<Animator>(Timing::Real);
  for (AnimationState* state :
       {&AddReveal(popup, "One", cards, {{{0, 40}, 1.9F}}), &AddReveal(popup, "Ten", cards, spots)}) {
    // Skip goes at 0.999 and close comes at 1, so the two never take taps at the same time.
    state->Active(skip, 0, 0.999F).Active(close, 1);
  }
}

void BuildCardDetail(GameObject& root) {
  auto& popup = root.AddComponent<AbilityCardPopup>();
  const Dialog dialog = BuildDialog(popup, {640, 640}, "");
  // The title is built empty, because the card's name isn't known before SetData.
  popup.nameText = dialog.title;
  GameObject& card = AddRect(dialog.panel, "Card", Placement::Centered({-146, 84}, kCardSize));
  // Makes the card 240 by 336. Centred at x = -146 it ends at -26, clear of the level and the bar,
  // which begin at 7.
  card.SetLocalScale(1.2F);
  for (int rarity = 1; rarity <= kRarities; ++rarity) {
    GameObject& frame = AddCardFrame(card, rarity);
    // A child of the frame, so it appears with its rarity, yet it stands beside the card: 236 at
    // scale 1.2 is about 283, and from -146 that comes to 137, in line with the level text.
    AddTermText(frame, "Rarity", Placement::Centered({236, 76}, {230, 50}), Format("Desc/Rarity_{0}", rarity),
                LabelStyle(30, palette::kYellow));
    popup.gradeIconList.emplace_back(frame);
  }
  popup.iconImage = AddCardPicture(card);
  popup.levelText = AddText(dialog.panel, "Level", Placement::Centered({137, 90}, {260, 70}), "", LabelStyle(54));
  popup.amountProgress = AddBar(dialog.panel, "Copies", Placement::Centered({137, 10}, {260, 44}), Tone::Green);
  // Hangs on the bar itself and so moves and hides with it.
  popup.amountProgressText = AddText(popup.amountProgress->Object(), "Count", Placement::Fill(), "", LabelStyle(28));

  GameObject& well =
      AddPanel(dialog.panel, "Well", Placement::AlongBottom(164, kDialogInsets.bottom, 36), "panel_inset");
  popup.skillImage = AddIcon(well, "Effect", Placement::At(Anchor::kLeft, {80, 0}, {120, 120}), nullptr);
  popup.descText =
      AddText(well, "Description", Placement::Fill({156, 10, 20, 10}), "", BodyStyle(32, kWhite, TextAlign::Left));
}

// Runs once for each row. AbilityListPopup::Start requires the Item_AbilityList that is added
// here.
void BuildEffectRow(GameObject& row) {
  RectTransform::Of(row).Place(Placement::Sized({560, 104}));
  row.AddComponent<Image>(UiSprite("panel_plain"));
  auto& item = row.AddComponent<Item_AbilityList>();
  item.skillImage = AddIcon(row, "Effect", Placement::At(Anchor::kLeft, {58, 2}, {80, 80}), nullptr);
  item.descText =
      AddText(row, "Description", Placement::Fill({112, 12, 16, 8}), "", BodyStyle(28, kWhite, TextAlign::Left));
}

void BuildEffectList(GameObject& root) {
  auto& popup = root.AddComponent<AbilityListPopup>();
  GameObject& panel = BuildDialog(popup, {670, 940}, "Popup/Ability_List_Title").panel;
  GameObject& well = AddPanel(panel, "Well", Placement::Fill(kDialogInsets), "panel_inset");
  GameObject& content = AddScrollView(well, "EffectList", Placement::Fill(6)).content->Object();
  content.AddComponent<LinearLayout>(Axis::Vertical, 8).padding = Insets::All(10);
  // Rows are built into the scrolled object that carries the layout, which stacks them without any
  // positions being set.
  popup.listContainer = content;
  popup.listPrefab = BuildEffectRow;
}

}  // namespace

// ShowDrawnCards asks for "PopupGacha" by name, so a name changed here must change at its callers
// too.
void RegisterAbilityTemplates() {
  Templates::Register("PopupGacha", BuildDrawResult);
  Templates::Register("PopupAbilityView", BuildCardDetail);
  Templates::Register("PopupAbilityList", BuildEffectList);
}

}  // namespace scrapline
