/*
 * Builds the object trees of three popups and registers each builder under the key by which the
 * popup is opened. A builder adds the popup's component first, lets BuildDialog make the frame,
 * then adds the contents and stores in the component the handles that its methods use later. The
 * save popup gets two full-size sections, of which SaveDataPopup::CheckLogin shows one at a time.
 */
#include "screens/popups/online_popup_templates.h"

#include "core/const.h"
#include "data/tables.h"
#include "engine/scene/templates.h"
#include "screens/popups/review_popup.h"
#include "screens/popups/save_data_popup.h"
#include "screens/popups/update_popup.h"
#include "shell/kit/motion.h"
#include "shell/kit/popup_frame.h"

namespace scrapline {
namespace {

// Shared by the sign-in, update and review buttons, so a change here moves them all.
constexpr Placement kMainButton = Placement::At(Anchor::kBottom, {0, 102}, {380, 112});

// Takes a positive distance below the top edge and negates it, since y grows upwards. The rays are
// sized from the height, so a picture 256 high gets rays of about 333. They are added before the
// art to lie behind it, and only the art bobs.
void AddPicture(GameObject& parent, float belowTop, Vec2 size, SpriteRef sprite, Color light) {
  GameObject& holder = AddRect(parent, "Picture", Placement::At(Anchor::kTop, {0, -belowTop}, size));
  AddRays(holder, {}, size.y * 1.3F, light.WithAlpha(0.35F));
  AddBob(AddIcon(holder, "Art", Placement::Fill(), std::move(sprite)).Object(), 10, 2s);
}

// Clicks are not connected here: SaveDataPopup::Start does that through the two button handles,
// which must therefore be set by then.
void AddLoginSection(GameObject& panel, SaveDataPopup& popup) {
  GameObject& section = AddRect(panel, "loginLayout", Placement::Fill());
  AddPicture(section, 224, {256, 256}, FindSprite("Atlas_Popup", "operator"), palette::kBlue);
  GameObject& well = AddPanel(section, "Well", Placement::Fill({36, 184, 36, 384}), "panel_inset");
  AddTermText(well, "Explanation", Placement::Fill(20), "Popup/Popup_SaveData_LoginRoot_Desc", BodyStyle());
  // Both sign-in buttons take the same place and look alike. They don't clash because CheckLogin
  // activates one and deactivates the other.
  const auto addSignIn = [&](const char* name) -> Button& {
    return AddTextButton(section, name, kMainButton, Tone::Green, "Popup/Popup_SaveData_Login", "icon_account").button;
  };
  popup.googleLoginBtn = addSignIn("googleLoginBtn");
  popup.appleLoginBtn = addSignIn("appleLoginBtn");
  popup.loginLayout = section;
}

// A tile that explains a copy in one direction; its button goes at kTileButton.
GameObject& AddCopyTile(GameObject& section, float belowTop, std::string explanationTerm) {
  GameObject& tile = AddPanel(section, "Tile", Placement::AlongTop(196, belowTop, 36), "panel_plain");
  // The wide right inset keeps the text clear of the button: that is 300 wide and ends 20 from the
  // edge, so it takes up 320 of the 330.
  AddTermText(tile, "Explanation", Placement::Fill({26, 20, 330, 16}), std::move(explanationTerm),
              BodyStyle(28, palette::kPaleSteel, TextAlign::Left));
  return tile;
}

void AddAccountSection(GameObject& panel, SaveDataPopup& popup) {
  GameObject& section = AddRect(panel, "userDataLayout", Placement::Fill());
  GameObject& idWell = AddPanel(section, "UserId", Placement::AlongTop(84, kDialogInsets.top, 36), "panel_inset");
  // The icon is centred 46 from the left and 52 wide, so it ends at 72, and the text beside it
  // starts at 80.
  AddIcon(idWell, "Icon", Placement::At(Anchor::kLeft, {46, 0}, {52, 52}), UiSprite("icon_account"));
  popup.userIdText = AddText(idWell, "userIdText", Placement::Fill({80, 6, 16, 6}), "", BodyStyle(26));

  constexpr Placement kTileButton = Placement::Pinned(Anchor::kRight, {-20, 2}, {300, 108});
  // The tiles are 196 high, so the first runs from 168 to 364 and the second, at 378, leaves a gap
  // of 14. Saving and loading are static functions that need no popup, hence no lambda.
  AddTextButton(AddCopyTile(section, 168, "Popup/Popup_SaveData_SaveSection_Desc"), "OnClickSave", kTileButton,
                Tone::Green, "Popup/Popup_SaveData_Save", "icon_cloud_up")
      .OnClick(popup, SaveDataPopup::OnClickSave);
  AddTextButton(AddCopyTile(section, 378, "Popup/Popup_SaveData_LoadSection_Desc"), "OnClickLoad", kTileButton,
                Tone::Orange, "Popup/Popup_SaveData_Load", "icon_cloud_down")
      .OnClick(popup, SaveDataPopup::OnClickLoad);

  GameObject& foot = AddRow(section, "Foot", Placement::AlongBottom(100, kDialogInsets.bottom), 20).Object();
  const Placement size = Placement::Sized({294, 100});
  // Logging out and deleting the account refresh this popup's sections, so these two are called on
  // the instance.
  AddTextButton(foot, "OnClickLogOut", size, Tone::Steel, "Popup/Popup_SaveData_Logout", "icon_logout")
      .OnClick(popup, [&popup] { popup.OnClickLogOut(); });
  AddTextButton(foot, "OnClickAccountDelete", size, Tone::Red, "Popup/Popup_SaveData_Delete", "icon_trash")
      .OnClick(popup, [&popup] { popup.OnClickAccountDelete(); });
  popup.userDataLayout = section;
}

void BuildSaveData(GameObject& root) {
  auto& popup = root.AddComponent<SaveDataPopup>();
  GameObject& panel = BuildDialog(popup, {680, 744}, "Popup/Popup_SaveData_Head_Title").panel;
  AddLoginSection(panel, popup);
  AddAccountSection(panel, popup);
}

void BuildUpdate(GameObject& root) {
  auto& popup = root.AddComponent<UpdatePopup>();
  GameObject& panel = BuildDialog(popup, {640, 780}, "Popup/Popup_Update_Title").panel;
  // BuildDialog makes the close button, so it is looked up by its tag to give the popup a handle
  // to it.
  popup.closeBtn = panel.FindChild(kCloseButtonTag);
  AddPicture(panel, 210, {280, 260}, FindSprite("Atlas_Popup", "update"), palette::kYellow);
  AddTermText(panel, "Explanation", Placement::AlongTop(104, 362, 48), "Popup/Popup_Update_Desc", BodyStyle(32));

  GameObject& well = AddPanel(panel, "Reward", Placement::AlongBottom(120, 180, 36), "panel_inset");
  AddTermText(well, "Caption", Placement::Fill({28, 10, 290, 10}), "Popup/Popup_Update_Reward",
              BodyStyle(30, palette::kYellow, TextAlign::Left));
  // The type comes from the reward table when the popup is built, and its enum name doubles as the
  // sprite's name. A new reward type therefore needs a sprite of that name in Atlas_Item.
  const E_ItemType reward = RewardData::RewardDataMap[Const::UPDATE_REWARD_IDX].type;
  AddIcon(well, "Item", Placement::At(Anchor::kRight, {-236, 0}, {88, 88}), FindSprite("Atlas_Item", EnumName(reward)));
  // Measured from the right edge, the amount takes up 16 to 184, the icon 192 to 280, and the
  // caption stops at 290, so the three stay apart. The text itself is left for the popup to fill.
  popup.updateRewardAmountText = AddText(well, "Amount", Placement::Pinned(Anchor::kRight, {-16, 0}, {168, 64}), "",
                                         LabelStyle(44, kWhite, TextAlign::Left));

  AddTextButton(panel, "OnClickUpdate", kMainButton, Tone::Green, "Popup/Popup_Update_Button", "icon_update")
      .OnClick(popup, UpdatePopup::OnClickUpdate);
}

void BuildReview(GameObject& root) {
  auto& popup = root.AddComponent<ReviewPopup>();
  GameObject& panel = BuildDialog(popup, {640, 680}, "Popup/Popup_Review_Title").panel;
  AddPicture(panel, 220, {420, 280}, FindSprite("Atlas_Popup", "review"), palette::kYellow);
  AddTermText(panel, "Explanation", Placement::AlongTop(124, 380, 48), "Popup/Popup_Review_Desc", BodyStyle(32));
  AddTextButton(panel, "OnClickRate", kMainButton, Tone::Green, "Popup/Popup_Review_Button", "icon_star")
      .OnClick(popup, [&popup] { popup.OnClickRate(); });
}

}  // namespace

// The keys must match the strings given to PopupManager::Add; OptionPopup, for one, opens
// "PopupSaveData".
void RegisterOnlinePopupTemplates() {
  Templates::Register("PopupSaveData", BuildSaveData);
  Templates::Register("PopupUpdate", BuildUpdate);
  Templates::Register("PopupReview", BuildReview);
}

}  // namespace scrapline
