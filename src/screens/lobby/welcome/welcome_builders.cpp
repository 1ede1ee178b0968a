/*
 * Builds the welcome pack's popup, with one row for each day, and the lobby button that leads to
 * it. The builders lay out both states of everything that changes, such as the lit and plain rows
 * or the ad button and the countdown. Item_WelcomePackList, WelcomePackPopup and WelcomePackButton
 * later choose which to show.
 */
#include "screens/lobby/welcome/welcome_builders.h"

#include "core/const.h"
#include "engine/scene/templates.h"
#include "screens/lobby/welcome/welcome_pack.h"
#include "screens/lobby/welcome/welcome_pack_popup.h"
#include "shell/kit/motion.h"
#include "shell/kit/popup_frame.h"

namespace scrapline {
namespace {

Item_WelcomePackList& AddDayRow(GameObject& parent) {
  GameObject& object = AddRect(parent, "Day", Placement::Sized({590, 144}));
  auto& row = object.AddComponent<Item_WelcomePackList>();
  // Both backgrounds fill the row; SetReward shows exactly one of them.
  row.bg = AddPanel(object, "Plain", Placement::Fill(), "panel_plain");
  row.bgActive = AddPanel(object, "Lit", Placement::Fill(), "panel_active");
  row.dayTextBg = AddDecoration(object, "Mark", Placement::At(Anchor::kLeft, {102, 2}, {164, 80}), "button_orange");
  row.dayText = AddText(row.dayTextBg->Object(), "Label", Placement::Fill({10, 14, 10, 4}), "", LabelStyle(32));
  // Made once for the row. SetReward puts it on the day's mark unless that day is next.
  row.grayScaleMat = std::make_shared<ImageMaterial>(ImageMaterial{.greyscale = true});

  GameObject& gifts = AddRow(object, "Gifts", Placement::Fill({.left = 190, .bottom = 4, .right = 12}), 14).Object();
  // The first day's bundle sets the number of icons for each row. SetReward looks them up with
  // at(), so a longer bundle on another day would throw.
  while (row.rewardList.size() < Const::WELCOME_PACK_REWARDS.front().size()) {
    Icon_Item& icon = AddItemIcon(gifts, "gift", Placement::Sized({112, 112}));
    GameObject& tick =
        AddDecoration(icon.Object(), "Claimed", Placement::Fill(), "round_rect", palette::kDimmer.WithAlpha(0.6F))
            .Object();
    AddIcon(tick, "Tick", Placement::Fill(16), UiSprite("icon_check"));
    // The two lists grow together: the same index means a gift and its own tick.
    row.rewardList.emplace_back(icon);
    row.checkList.emplace_back(tick);
  }
  return row;
}

void BuildWelcomePack(GameObject& root) {
  auto& popup = root.AddComponent<WelcomePackPopup>();
  GameObject& panel = BuildDialog(popup, {670, 1000}, "Popup/PopupWCP_Title").panel;
  AddBob(AddIcon(panel, "Picture", Placement::Centered({0, 340}, {380, 220}), FindSprite("Atlas_Popup", "welcome_pack"))
             .Object(),
         8, 2s);
  AddTermText(panel, "Hint", Placement::Centered({0, 192}, {590, 72}), "Popup/PopupWCP_Desc", BodyStyle(28));
  // Three rows of 144 with two gaps of 10 take 452 of the 460.
  GameObject& days = AddColumn(panel, "Days", Placement::Centered({0, -82}, {590, 460}), 10).Object();
  // The order counts, since ShowDays takes a row's index plus one as its day.
  for (int day = 0; day < welcome_pack::kDays; ++day) popup.packList.emplace_back(AddDayRow(days));

  // Shared by the ad button and the countdown, of which at most one is shown at a time.
  const Placement foot = Placement::Centered({0, -392}, {400, 116});
  popup.adsBtn = AddTextButton(panel, "adsBtn", foot, Tone::Blue, "Popup/PopupWCP_Get", "icon_ad")
                     .OnClick(popup, [&popup] { popup.OnClickAds(); })
                     .Object();
  popup.leftTimeBtn = AddPanel(panel, "leftTimeBtn", foot, "panel_inset");
  AddTermText(*popup.leftTimeBtn, "Caption", Placement::AlongTop(44, 12, 12), "Popup/PopupWCP_Next", BodyStyle(28));
  popup.leftTimeText =
      AddText(*popup.leftTimeBtn, "Time", Placement::AlongBottom(50, 10, 12), "", LabelStyle(34, palette::kYellow));
}

}  // namespace

WelcomePackButton& AddWelcomePackButton(GameObject& parent, const Placement& placement) {
  const KitButton made = AddIconButton(parent, "welcomePackBtn", placement, Tone::Yellow, "icon_gift");
  // Only the icon pulses, so the button's frame keeps still.
  AddPulse(made.icon->Object(), 0.1F);
  auto& button = made.Object().AddComponent<WelcomePackButton>();
  button.redDot = AddRedDot(made.Object());
  made.OnClick(button, [&button] { button.OnClick(); });
  return button;
}

// The key must stay letter for letter the one that WelcomePackButton::OnClick asks for.
void RegisterWelcomePackTemplates() { Templates::Register("PopupWelcomPack", BuildWelcomePack); }

}  // namespace scrapline
