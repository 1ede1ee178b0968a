/*
 * Builds the popups of a run and its end in code: the ad break, the press recharge, the bonus
 * cards, the win or loss banner and the result. Each builder adds the component, makes a dialog or
 * a bare stage, and stores handles in the component for its methods to fill, show or hide. Parts
 * that depend on the outcome are built inactive and switched on later. Nothing is built until the
 * key registered at the end is asked for.
 */
#include "screens/popups/run_popup_templates.h"

#include <array>

#include "base/format.h"
#include "core/const.h"
#include "engine/scene/templates.h"
#include "engine/ui/ui_particle_burst.h"
#include "screens/hud/building/skill_card.h"
#include "screens/popups/charge_press_popup.h"
#include "screens/popups/get_all_ads_reward_popup.h"
#include "screens/popups/in_game_result_popup.h"
#include "screens/popups/payback_popup.h"
#include "screens/popups/stage_result_popup.h"
#include "shell/kit/motion.h"
#include "shell/kit/popup_frame.h"

namespace scrapline {
namespace {

// The result dialog is 620 wide, which leaves 72 beside a row, or 36 on each side when it is
// centred.
constexpr float kResultRowWidth = 548;

SpriteRef PopupArt(std::string_view name) { return FindSprite("Atlas_Popup", name); }

// --- In the middle of a run

void BuildPayback(GameObject& root) {
  auto& popup = root.AddComponent<PaybackPopup>();
  // No close button in the frame, because the player may leave only by the one below, once the ad
  // break is over.
  GameObject& panel = BuildDialog(popup, {620, 680}, "Popup/Payback_Title", CloseButton::None).panel;
  AddRays(panel, {0, 140}, 400, palette::kBlue.WithAlpha(0.4F));
  AddBob(AddIcon(panel, "Picture", Placement::Centered({0, 140}, {260, 240}), PopupArt("ad_break")).Object(), 10,
         1600ms);
  GameObject& well = AddPanel(panel, "Well", Placement::AlongBottom(150, 168, 36), "panel_inset");
  // PaybackPopup::ShowAds later changes the term through this object's LocalisedText and requires
  // that component, so a plain text would not do here.
  popup.paybackAmount =
      AddTermText(well, "Promise", Placement::Fill({24, 10, 24, 10}), "Popup/Payback_Desc", BodyStyle());

  // The button comes up over the countdown.
  const Placement foot = Placement::At(Anchor::kBottom, {0, 98}, {440, 108});
  popup.waitDelay = AddText(panel, "waitDelay", Placement::At(Anchor::kBottom, {0, 102}, {400, 64}), "",
                            LabelStyle(38, palette::kYellow));
  popup.closeBtn = AddTextButton(panel, "closeBtn", foot, Tone::Green, "Popup/Payback_Take")
                       .OnClick(popup, [&popup] { popup.OnClickDone(); })
                       .Object();
  AddPulse(*popup.closeBtn, 0.04F);
  // Hidden until ShowAds activates it, by which time the countdown text in the same place has been
  // emptied.
  popup.closeBtn->SetActive(false);
}

void BuildChargePress(GameObject& root) {
  auto& popup = root.AddComponent<ChargePressPopup>();
  GameObject& panel = BuildDialog(popup, {620, 720}, "Popup/Press_Title").panel;
  AddRays(panel, {0, 165}, 400, palette::kYellow.WithAlpha(0.4F));
  AddPulse(AddIcon(panel, "Picture", Placement::Centered({0, 165}, {220, 220}), UiSprite("icon_press")).Object());
  GameObject& burst =
      AddDecoration(panel, "Amount", Placement::Centered({150, 100}, {112, 112}), "badge_burst").Object();
  // The same constant that OnClickRecharge adds, so the badge and the gift cannot drift apart.
  AddText(burst, "Count", Placement::Fill(), Format("+{0}", Const::PRESS_CHARGE_MAX_CNT), LabelStyle(44));
  GameObject& well = AddPanel(panel, "Well", Placement::AlongBottom(170, 204, 36), "panel_inset");
  AddTermText(well, "Description", Placement::Fill({24, 10, 24, 10}), "Popup/Press_Desc", BodyStyle());

  PriceButton& adBtn = AddPriceButton(panel, "adBtn", Placement::At(Anchor::kBottom, {0, 114}, {380, 136}), Tone::Blue);
  // Only the title is set by a term; the line with the price is written by
  // ChargePressPopup::Start, as recharges left over the daily maximum.
  adBtn.titleText->Object().AddComponent<LocalisedText>("Popup/Press_Recharge");
  adBtn.SetAds();
  adBtn.GetButton().onClick.Connect(popup, [&popup] { popup.OnClickRecharge(); });
  // Start uses this handle without a test, so it has to be set while the popup is being built.
  popup.adBtn = adBtn;
}

void BuildGetAllReward(GameObject& root) {
  auto& popup = root.AddComponent<GetAllAdsRewardPopup>();
  GameObject& content = BuildPopupStage(popup, palette::kDimmer.WithAlpha(0.96F)).content;
  AddRays(content, {0, 70}, 1200, palette::kYellow.WithAlpha(0.45F));
  AddRibbon(content, {0, 400}, 620, "Popup/Get_All_Title", "ribbon_yellow");
  // Each place gets a container and a card at the same index in the two lists, which SetData
  // relies on. The containers start inactive and SetData activates one per card, so two cards
  // leave the remaining places hidden. More cards than places would make its at() throw. The
  // pop-in delay grows by 120 ms a place.
  for (int place = 0; place < kSkillCardsInARow; ++place) {
    GameObject& container = AddRect(content, "Prize", SkillCardPlace(place, 70));
    AddPopIn(container, 120ms * place);
    popup.skillCards.emplace_back(AddSkillCard(container, "PrizeCard", Placement::Fill()));
    popup.skillCardContainers.emplace_back(container);
    container.SetActive(false);
  }
  // No click is connected here; the tag is what marks this as the popup's close button.
  AddTextButton(content, kCloseButtonTag, Placement::Centered({0, -290}, {380, 112}), Tone::Green, "Popup/Get_All_Take")
      .Object()
      .SetTag(kCloseButtonTag);
}

// --- The win or the loss

// Bursts when its object is activated.
void AddConfetti(GameObject& parent, Vec2 center) {
  constexpr std::array kColors{palette::kYellow, palette::kGreen, palette::kBlue, palette::kRed};
  GameObject& confetti = AddRect(parent, "Confetti", Placement::Centered(center, {}));
  // Runs on real time, so the burst does not depend on the time scale.
  auto& animator = confetti.AddComponent<Animator>(Timing::Real);
  animator.defaultState = "Burst";
  AnimationState& start = animator.State("Burst", 120ms);
  for (const Color color : kColors) {
    // The callback below keeps this reference, which is to the component and not to a loop
    // variable. The pieces are children of the object that holds the animator, so the two go
    // together.
    auto& burst = AddRect(confetti, "Pieces", Placement::Sized({})).AddComponent<UiParticleBurst>();
    burst.sprite = UiSprite("confetti");
    burst.color = color;
    burst.count = 14;
    burst.startSize = 34;
    burst.scatterRadius = 430;
    burst.lifetime = 1100ms;
    // All four bursts hang on the end of the same 120 ms state, so 56 pieces start at once, 14 of
    // each colour.
    start.AtEnd([&burst] { burst.Play(); });
  }
}

GameObject& AddVerdict(GameObject& parent, std::string name, std::string_view art, std::string term,
                       std::string_view ribbon) {
  // The holder has no size and serves as an origin 100 above the centre: the picture at 70 lands
  // at 170, and the ribbon at -180 lands at -80.
  GameObject& verdict = AddRect(parent, std::move(name), Placement::Centered({0, 100}, {}));
  AddPopIn(AddIcon(verdict, "Picture", Placement::Centered({0, 70}, {504, 408}), PopupArt(art)).Object(), 60ms);
  AddRibbon(verdict, {0, -180}, 640, std::move(term), ribbon);
  // Both verdicts start hidden, and InGameResultPopup::SetResult shows the one that applies. That
  // activation is also what sets off the confetti under a win.
  verdict.SetActive(false);
  return verdict;
}

void BuildResultBanner(GameObject& root) {
  auto& popup = root.AddComponent<InGameResultPopup>();
  GameObject& content = BuildPopupStage(popup, palette::kDimmer.WithAlpha(0.7F)).content;
  popup.success = AddVerdict(content, "success", "result_win", "Popup/Result_Clear", "ribbon_yellow");
  // The rays are added after the picture and the ribbon, so they are moved to the front of the
  // child list to be drawn behind them.
  AddRays(*popup.success, {0, 60}, 1000, palette::kYellow.WithAlpha(0.55F)).Object().SetSiblingIndex(0);
  AddConfetti(*popup.success, {0, 80});
  popup.failed = AddVerdict(content, "failed", "result_lose", "Popup/Result_Failed", "ribbon");
}

// --- The result

struct RewardRow {
  // References to parts that the panel's tree owns; the struct only carries them back to the
  // builder.
  GameObject& row;
  Image& icon;
  Text& amount;
};

RewardRow AddRewardRow(GameObject& panel, std::string name, Seconds delay) {
  GameObject& row = AddPanel(panel, std::move(name), Placement::Sized({kResultRowWidth, 116}), "panel_inset");
  Image& icon = AddIcon(row, "Icon", Placement::At(Anchor::kLeft, {76, 0}, {96, 96}), nullptr);
  AddPopIn(icon.Object(), delay);
  TextStyle style = LabelStyle(52, kWhite, TextAlign::Right);
  // Keeps a long amount on one line instead of breaking it within the row.
  style.wrap = false;
  return {row, icon, AddText(row, "Amount", Placement::Fill({140, 0, 34, 0}), "", style)};
}

// The ad's button at the right, and what it brings at the left.
void AddBonusOffer(GameObject& panel, StageResultPopup& popup) {
  GameObject& offer = AddPanel(panel, "adRewardBonusObj", Placement::Sized({kResultRowWidth, 172}), "panel_active");
  popup.adRewardBonusObj = offer;
  // Measured from the left of the 548-wide row, the icon takes up 26 to 110, the amount 112 to 296
  // and the button 306 to 526. Widening one means moving the others.
  popup.bonusRewardIcon = AddIcon(offer, "Icon", Placement::At(Anchor::kLeft, {68, 2}, {84, 84}), nullptr);
  popup.adRewardBonusAmountText =
      AddText(offer, "Amount", Placement::At(Anchor::kLeft, {204, 2}, {184, 110}), "", LabelStyle(42));
  PriceButton& button =
      AddPriceButton(offer, "adRewardButton", Placement::At(Anchor::kRight, {-132, 0}, {220, 132}), Tone::Blue);
  button.titleText->Object().AddComponent<LocalisedText>("Popup/Result_Get_Bonus");
  AddPulse(button.Object(), 0.04F);
  // Only the handle is passed on; the click is not connected in this builder.
  popup.adRewardButton = button;
}

void BuildResult(GameObject& root) {
  auto& popup = root.AddComponent<StageResultPopup>();
  // The height is given as 0 because the ContentFitter below derives it from the rows.
  GameObject& panel = BuildDialog(popup, {620, 0}, "Popup/Result_Title", CloseButton::None).panel;
  // At this point the panel holds only what BuildDialog made. Its first child is taken out of the
  // layout, or it would be stacked in the column like a row. This must run before rows are relied
  // on, as it goes by position.
  panel.Child(0).AddComponent<LayoutElement>().ignoreLayout = true;
  panel.AddComponent<LinearLayout>(Axis::Vertical, 18.0F).padding = kDialogInsets;
  panel.AddComponent<ContentFitter>(ContentFitter::Fit::Height);

  // The column stacks its children in the order they are added, so the order of the calls from
  // here on is the order on screen.
  popup.stageText = AddText(panel, "stageText", Placement::Sized({kResultRowWidth, 130}), "", LabelStyle(34));

  const RewardRow coins = AddRewardRow(panel, "Reward", 200ms);
  popup.rewardIcon = coins.icon;
  popup.rewardAmountText = coins.amount;

  const RewardRow blocks = AddRewardRow(panel, "clearRewardObj", 350ms);
  // The block reward is a constant, so its icon and amount are final here and the popup gets just
  // the row, to show or hide as a whole. The coin row above instead hands over its icon and amount
  // to be filled in.
  blocks.icon.sprite = FindSprite("Atlas_Item", "Block");
  blocks.amount.SetText(Format("{0}", Const::STAGE_BLOCK_COUNT));
  popup.clearRewardObj = blocks.row;

  AddBonusOffer(panel, popup);
  const KitButton exit = AddTextButton(panel, "exitButton", Placement::Sized({420, 108}), Tone::Green, "");
  popup.exitButton = exit.button;
  popup.exitText = exit.label;
}

}  // namespace

void RegisterRunPopupTemplates() {
  Templates::Register(PaybackPopup::kKey, BuildPayback);
  Templates::Register(ChargePressPopup::kKey, BuildChargePress);
  Templates::Register(GetAllAdsRewardPopup::kKey, BuildGetAllReward);
  // The banner's key belongs to ResultBanner, the interface that InGameResultPopup implements, so
  // a caller can open it without knowing the popup class.
  Templates::Register(ResultBanner::kPopupKey, BuildResultBanner);
  Templates::Register(ResultSummary::kPopupKey, BuildResult);
}

}  // namespace scrapline
