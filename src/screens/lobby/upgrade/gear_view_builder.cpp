/*
 * Builds the tree of the gear popup and registers the builder under GearViewPopup::kKey, the key
 * with which a tile opens it. The texts start empty and the picture without a sprite:
 * GearViewPopup::SetData fills them through the handles set here.
 */
#include "engine/scene/templates.h"
#include "screens/lobby/upgrade/gear_sprites.h"
#include "screens/lobby/upgrade/gear_view_popup.h"
#include "screens/lobby/upgrade/upgrade_builders.h"
#include "shell/kit/motion.h"
#include "shell/kit/popup_frame.h"

namespace scrapline {
namespace {

void BuildGearView(GameObject& root) {
  auto& popup = root.AddComponent<GearViewPopup>();
  const Dialog dialog = BuildDialog(popup, {690, 680}, "");
  GameObject& panel = dialog.panel;
  // The dialog's own title serves as the gear's name, hence the empty title above.
  popup.nameText = dialog.title;

  AddRays(panel, {0, 140}, 400, palette::kBlue.WithAlpha(0.5F));
  popup.iconImage = AddIcon(panel, "Picture", Placement::Centered({0, 136}, {230, 230}), nullptr);
  AddBob(popup.iconImage->Object(), 10, 2s);
  // No prefix, so each picture is named exactly as its gear.
  popup.gearSprites = BaseGearSprites("Atlas_Gear");

  popup.levelText =
      AddText(panel, "Level", Placement::Centered({0, -18}, {400, 60}), "", LabelStyle(48, palette::kYellow));
  popup.amountProgress = AddBar(panel, "Chips", Placement::Centered({0, -82}, {420, 48}), Tone::Green);
  popup.amountProgressText = AddText(popup.amountProgress->Object(), "Amount", Placement::Fill(), "", LabelStyle(30));

  GameObject& well = AddPanel(panel, "Well", Placement::AlongBottom(156, 48, 36), "panel_inset");
  popup.descText = AddText(well, "Description", Placement::Fill({14, 10, 14, 10}), "", BodyStyle(26));
}

}  // namespace

void RegisterUpgradeTemplates() { Templates::Register(GearViewPopup::kKey, BuildGearView); }

}  // namespace scrapline
