/*
 * Builds the shell's overlays and standard popups in code and registers each builder under the
 * name that an opener asks for. A popup's builder adds the popup component, has a frame built for
 * it, and stores handles to the parts in its public fields, which the popup's setters use later.
 * Texts left empty here are filled in by the opener. Registration has to come before
 * PopupManager::Init, which instantiates several of these names.
 */
#include "shell/shell_templates.h"

#include "engine/drawing/camera.h"
#include "engine/scene/templates.h"
#include "engine/ui/highlight_overlay.h"
#include "shell/kit/motion.h"
#include "shell/kit/popup_frame.h"
#include "shell/popups/alert_popup.h"
#include "shell/popups/item_view_popup.h"
#include "shell/popups/popup_manager.h"
#include "shell/popups/reward_popup.h"
#include "shell/scenes/transition.h"
#include "shell/tutorial/pointer_arrow.h"
#include "shell/tutorial/tutorial_helper.h"

namespace scrapline {
namespace {

void BuildPopupCamera(GameObject& root) { root.AddComponent<Camera>().mayBeMain = false; }

void BuildLoading(GameObject& root) {
  AddCanvas(root);
  AddPlainImage(root, "Dimmer", Placement::Fill(), palette::kDimmer.WithAlpha(0.6F));
  AddSpin(AddDecoration(root, "Spinner", Placement::Centered({}, {128, 128}), "spinner").Object(), 1400ms);
}

// Half of the steel shutter; `side` is 1 for the upper half and -1 for the lower.
GameObject& AddShutter(GameObject& root, float side) {
  // The edge where the halves meet: the bottom of the upper door, the top of the lower. Each door
  // is placed by this edge, so at Y 0 both close on the middle of the screen.
  const Vec2 seam = side > 0 ? Anchor::kBottom : Anchor::kTop;
  GameObject& door =
      AddPlainImage(root, "Shutter", {Anchor::kCenter, Anchor::kCenter, seam, {}, {750, 880}}, palette::kDusk).Object();
  // Six slats, counted away from the seam: 136, 272 and so on up to 816, which still lies within
  // the door's height of 880. For the lower door `side` turns the offsets downwards.
  for (int slat = 1; slat < 7; ++slat) {
    AddPlainImage(door, "Slat", Placement::At(seam, {0, side * static_cast<float>(slat) * 136}, {750, 8}),
                  palette::kNight);
  }
  AddPlainImage(door, "Edge", Placement::Pinned(seam, {}, {750, 40}), palette::kOutline);
  AddDecoration(door, "Stripes", Placement::Pinned(seam, {0, side * 4}, {750, 28}), "hazard").type = ImageType::Tiled;
  return door;
}

void BuildTransition(GameObject& root) {
  // How far each door stands from the middle when open: 900 up and 900 down leave 1800 between the
  // seams.
  constexpr float kOpen = 900;
  AddCanvas(root);
  // The end callbacks below keep a reference to this component. It outlives this function, as it
  // sits on the same object as the animator.
  auto& transition = root.AddComponent<Transition>();
  // Invisible, but it fills the screen, so touches are stopped even where the doors leave a gap.
  AddPlainImage(root, "Blocker", Placement::Fill(), kClear);
  GameObject& lower = AddShutter(root, -1);
  GameObject& upper = AddShutter(root, 1);
  // Added after both doors, so that it is drawn over the seam.
  GameObject& lock = AddRect(root, "Lock", Placement::Centered({}, {}));
  AddSpin(AddDecoration(lock, "Cog", Placement::Centered({}, {168, 168}), "spinner").Object(), 1600ms);

  auto& animator = root.AddComponent<Animator>(Timing::Real);
  // Key times are fractions of the length. The doors meet at 0.7 of 450 ms, which is 315 ms, while
  // the lock grows from 270 ms to the end; only then does the fade-in listener run.
  animator.State("Show", 450ms)
      .Y(upper, {{0, kOpen}, {0.7F, 0, Ease::InQuad}})
      .Y(lower, {{0, -kOpen}, {0.7F, 0, Ease::InQuad}})
      .Scale(lock, {{0.6F, 0}, {1, 1, Ease::OutBack}})
      .AtEnd([&transition] { transition.FadeInDone(); });
  // The reverse, with a small overlap: the lock is gone at 175 ms, and the doors start to part at
  // 150 ms.
  animator.State("Hide", 500ms)
      .Scale(lock, {{0, 1}, {0.35F, 0, Ease::InBack}})
      .Y(upper, {{0.3F, 0}, {1, kOpen, Ease::InQuad}})
      .Y(lower, {{0.3F, 0}, {1, -kOpen, Ease::InQuad}})
      .AtEnd([&transition] { transition.FadeOutDone(); });
}

void BuildAlert(GameObject& root) {
  auto& alert = root.AddComponent<AlertPopup>();
  // The dialog has no close button, so on its face only the answers lead out.
  const Dialog dialog = BuildDialog(alert, {640, 470}, "", CloseButton::None);
  alert.titleText = dialog.title;
  GameObject& well = AddPanel(dialog.panel, "Well", Placement::Fill({36, 164, 36, 64}), "panel_inset");
  alert.contentText = AddText(well, "Message", Placement::Fill({24, 14, 24, 14}), "", BodyStyle(32));
  // Empty labels, because ShowAlertAsync sets both through SetButtonText.
  const AnswerButtons answers = AddAnswerButtons(dialog.panel, "", "");
  alert.negativeBtn = answers.negative.button;
  alert.negativeBtnText = answers.negative.label;
  alert.positiveBtn = answers.positive.button;
  alert.positiveBtnText = answers.positive.label;
}

void BuildItemView(GameObject& root) {
  auto& view = root.AddComponent<ItemViewPopup>();
  const Dialog dialog = BuildDialog(view, {640, 620}, "");
  // The dialog's title doubles as the item's name, which is why ShowLackItem can put a notice
  // heading there.
  view.itemName = dialog.title;
  view.item = AddItemIcon(dialog.panel, "item", Placement::At(Anchor::kTop, {0, -156}, {176, 176}));
  // The last inset is 268 against 64 in the alert; the extra 204 leaves room for the icon.
  GameObject& well = AddPanel(dialog.panel, "Well", Placement::Fill({36, 164, 36, 268}), "panel_inset");
  view.itemDesc = AddText(well, "Description", Placement::Fill({24, 12, 24, 12}), "", BodyStyle());
  // ItemViewPopup has no fields for the labels, so they keep the defaults of AddAnswerButtons.
  const AnswerButtons answers = AddAnswerButtons(dialog.panel);
  view.negativeBtn = answers.negative.button;
  view.positiveBtn = answers.positive.button;
}

void BuildRewardItem(GameObject& object) {
  RectTransform::Of(object).Place(Placement::Sized({160, 160}));
  BuildItemIcon(object);
  // The items pop in one after another: 150 ms for the first, 260 ms for the second, 370 ms for
  // the third. The index is read here, so the object must already be in its row.
  AddPopIn(object, 150ms + 110ms * object.SiblingIndex());
}

void BuildReward(GameObject& root) {
  auto& popup = root.AddComponent<RewardPopup>();
  const PopupStage stage = BuildPopupStage(popup, palette::kDimmer.WithAlpha(0.9F));
  AddRays(stage.content, {0, 60}, 900, palette::kYellow.WithAlpha(0.45F));
  AddRibbon(stage.content, {0, 270}, 560, "Common/Common_Reward", "ribbon_yellow");
  popup.rewardContainer = AddRow(stage.content, "Rewards", Placement::Centered({0, 60}, {720, 160}), 18).Object();
  // Stores the builder, not an object; RewardPopup::AddReward runs it once for each item.
  popup.itemPrefab = BuildRewardItem;
  // No click handler is needed here: RootPopup::Start finds the button by its tag and connects it
  // to the close request. The name alone would not do, although it is the same string.
  AddTextButton(stage.content, kCloseButtonTag, Placement::Centered({0, -190}, {300, 108}), Tone::Green,
                "Common/Common_Positive")
      .Object()
      .SetTag(kCloseButtonTag);
}

void BuildTutorialHighlight(GameObject& root) {
  root.AddComponent<HighlightOverlay>();
  auto& helper = root.AddComponent<TutorialHelper>();
  GameObject& pointer = GameObject::Build("Pointer", &root, BuildPointerArrow);
  pointer.SetActive(false);
  helper.pointerObj = pointer;
}

}  // namespace

// The canvas sits at 1000, below the first popup at 1002.
void BuildPopupCanvas(GameObject& root) { AddCanvas(root, PopupManager::kOrderBase); }

// The names are the keys that openers pass, such as "PopupAlert" in ShowAlertAsync, so a change
// here has to be made there too.
void RegisterShellTemplates() {
  Templates::Register("DefaultPopupCamera", BuildPopupCamera);
  Templates::Register("DefaultPopupCanvas", BuildPopupCanvas);
  Templates::Register("PopupLoading", BuildLoading);
  Templates::Register("PageTransition", BuildTransition);
  Templates::Register("PopupAlert", BuildAlert);
  Templates::Register("PopupItemView", BuildItemView);
  Templates::Register("PopupReward", BuildReward);
  Templates::Register("Arrow_Pointer", BuildPointerArrow);
  Templates::Register("TutorialHelper", BuildTutorialHighlight);
}

}  // namespace scrapline
