/*
 * Builds the options dialog, the cheat dialog and the popup canvas with its cheat button out of
 * the shell's kit. Both dialog builders put the popup component on the root first, because the
 * dialog frame and the click callbacks need it, and then fill its handles or connect its buttons
 * as the controls are made. The option rows share one helper, which makes the icon and label and
 * keeps room for a control on the right. RegisterSettingsTemplates only hands the builders over by
 * name.
 */
#include "screens/popups/settings_builders.h"

#include "base/format.h"
#include "engine/scene/templates.h"
#include "platform/device/device.h"
#include "screens/popups/cheat_popup.h"
#include "screens/popups/option_popup.h"
#include "shell/kit/popup_frame.h"
#include "shell/shell_templates.h"

namespace scrapline {
namespace {

// A row is 72 narrower than the 640 wide options dialog, so a change to one width calls for a look
// at the other.
constexpr Vec2 kRowSize{568, 112};
constexpr Vec2 kSwitchSize{128, 60};
constexpr Vec2 kDropdownSize{270, 88};

// The caller adds its control afterwards, at the right edge. `controlWidth` only keeps the label
// out of its way: a switch of 128 takes 156 from the label's right side, the language box of 270
// takes 298.
GameObject& AddSettingRow(GameObject& rows, std::string_view icon, std::string term, float controlWidth) {
  GameObject& row = AddPanel(rows, "Setting", Placement::Sized(kRowSize), "panel_plain");
  AddIcon(row, "Icon", Placement::At(Anchor::kLeft, {56, 2}, {64, 64}), UiSprite(icon));
  AddTermText(row, "Label", Placement::Fill({104, 12, controlWidth + 28, 8}), std::move(term),
              LabelStyle(34, kWhite, TextAlign::Left));
  return row;
}

// The whole row is its button.
ToggleController& AddSwitchRow(GameObject& rows, std::string name, std::string_view icon, std::string term) {
  GameObject& row = AddSettingRow(rows, icon, std::move(term), kSwitchSize.x);
  // Replaces the "Setting" that the shared helper gives to each row, so the three switches can be
  // told apart by name.
  row.SetName(std::move(name));
  auto& toggle = row.AddComponent<ToggleController>();
  // The button sits on the row and not on the track, so a tap on the icon or label also counts.
  toggle.toggleBtn = row.AddComponent<Button>();
  row.AddComponent<DefaultButton>();
  Image& track = AddDecoration(row, "Track", Placement::At(Anchor::kRight, {-88, 2}, kSwitchSize), "switch_track");
  toggle.toggleBgImage = track;
  toggle.toggle = track.Transform();
  // The knob is a child of the track, so its position is relative to the track. At 64 it stands a
  // little out of the 60 high track.
  toggle.handle = AddDecoration(track.Object(), "Knob", Placement::Sized({64, 64}), "knob").Object();
  toggle.onColorBg = palette::kGreen;
  toggle.offColorBg = palette::kNight;
  return toggle;
}

// The box is the button here, not the whole row as with the switches.
Dropdown& AddLanguageRow(GameObject& rows) {
  GameObject& row = AddSettingRow(rows, "icon_language", "Popup/Option_Language", kDropdownSize.x);
  GameObject& box =
      AddPanel(row, "lngDropdown", Placement::Pinned(Anchor::kRight, {-14, 2}, kDropdownSize), "panel_inset");
  auto& dropdown = box.AddComponent<Dropdown>();
  box.AddComponent<DefaultButton>();
  // The caption starts empty; this builder leaves it to others to fill. The wide right inset keeps
  // the text off the arrow.
  dropdown.captionText = AddText(box, "Caption", Placement::Fill({.left = 14, .right = 56}), "", LabelStyle(32));
  AddIcon(box, "Arrow", Placement::At(Anchor::kRight, {-38, 0}, {40, 40}), UiSprite("icon_down"));
  dropdown.listLook = {.panel = UiSprite("panel_plain"), .chosenMark = UiSprite("tab_on"), .text = LabelStyle(32)};
  // Options are added in the order of `lngList`, so an option's index is also the index of its
  // language code in that list.
  for (const std::string_view code : OptionPopup::lngList) dropdown.options.emplace_back(OptionPopup::CaptionOf(code));
  return dropdown;
}

void BuildOptions(GameObject& root) {
  auto& popup = root.AddComponent<OptionPopup>();
  GameObject& panel = BuildDialog(popup, {640, 730}, "Popup/Option_Title").panel;
  GameObject& rows = AddColumn(panel, "Settings", Placement::Fill(kDialogInsets), 12).Object();
  popup.bgmToggle = AddSwitchRow(rows, "bgmToggle", "icon_music", "Popup/Option_Music");
  popup.sfxToggle = AddSwitchRow(rows, "sfxToggle", "icon_sound", "Popup/Option_Sound");
  popup.vibeToggle = AddSwitchRow(rows, "vibeToggle", "icon_vibration", "Popup/Option_Vibration");
  popup.lngDropdown = AddLanguageRow(rows);
  AddTextButton(rows, "OnClickSave", Placement::Sized({kRowSize.x, 108}), Tone::Steel, "Popup/Option_Cloud_Save",
                "icon_cloud")
      .OnClick(popup, [&popup] { popup.OnClickSave(); });
}

// One button of the cheat dialog. `name` is the tail of its translation key: "Win" becomes
// "Popup/Cheat_Win".
struct CheatEntry {
  Cheat cheat;
  const char* name;
  Tone tone;
};

// The order here is the order on the screen. The number passed on a click comes from the enum, so
// entries can be moved without changing what they do.
constexpr CheatEntry kCheats[]{
    {Cheat::Win, "Win", Tone::Green},
    {Cheat::Lose, "Lose", Tone::Red},
    {Cheat::LevelBack, "Level_Back", Tone::Steel},
    {Cheat::LevelOn, "Level_On", Tone::Steel},
    {Cheat::DayBack, "Day_Back", Tone::Violet},
    {Cheat::DayOn, "Day_On", Tone::Violet},
    {Cheat::AddCoins, "Coins", Tone::Yellow},
    {Cheat::AddEnergy, "Energy", Tone::Yellow},
    {Cheat::AddExp, "Exp", Tone::Orange},
};

// Each button is named "cheat" and its number.
void BuildCheats(GameObject& root) {
  auto& popup = root.AddComponent<XXX_ChatPopup>();
  GameObject& panel = BuildDialog(popup, {660, 700}, "Popup/Cheat_Title").panel;
  GameObject& grid = AddRect(panel, "Commands", Placement::Fill(kDialogInsets));
  // Two columns of 286 and a gap of 16 make 588, which leaves the same 72 of the 660 wide dialog
  // as an option row leaves of its own.
  grid.AddComponent<GridLayout>(Vec2{286, 104}, Vec2{16, 14}, 2);
  for (const CheatEntry& entry : kCheats) {
    const int number = static_cast<int>(entry.cheat);
    const KitButton button =
        AddTextButton(grid, Format("cheat{0}", number), {}, entry.tone, Format("Popup/Cheat_{0}", entry.name));
    button.label->SetStyle(LabelStyle(28));
    // The number is captured by value, as each button needs its own; the popup is captured by
    // reference and also passed as the owner.
    button.OnClick(popup, [&popup, number] { popup.OnClick(number); });
  }
}

void BuildPopupCanvasWithCheats(GameObject& root) {
  BuildPopupCanvas(root);
  auto& canvas = root.AddComponent<DefaultPopupCanvas>();
  const Placement place = Placement::At(Anchor::kLeft, {50, 240}, {kSmallestTouchTarget, kSmallestTouchTarget});
  canvas.cheatButton = AddIconButton(root, "cheatButton", place, Tone::Violet, "icon_power")
                           .OnClick(canvas, [&canvas] { canvas.OnClickCheat(); })
                           .Object();
  // The button is built in every case and only hidden outside debug builds, so the handle is set
  // either way.
  canvas.cheatButton->SetActive(Device::Current().Info().isDebugBuild);
}

}  // namespace

void RegisterSettingsTemplates() {
  Templates::Register("PopupOption", BuildOptions);
  Templates::Register("XXX_PopupCheat", BuildCheats);
  Templates::Register("DefaultPopupCanvas", BuildPopupCanvasWithCheats);
}

}  // namespace scrapline
