/*
 * Builds a popup in layers: the stage gives it a canvas, a dimmer, the content and two animations,
 * and a dialog adds a panel with a title and a close button to that content. The end of the hide
 * animation calls HideAnimDone, which is how the popup learns that it has left the screen. Closing
 * and answering buttons are marked with tags, and no click actions are connected here.
 */
#include "shell/kit/popup_frame.h"

#include "shell/kit/motion.h"

namespace scrapline {

PopupStage BuildPopupStage(RootPopup& popup, Color dimmer) {
  GameObject& root = popup.Object();
  AddCanvas(root);
  auto& group = root.AddComponent<CanvasGroup>();
  Image& shade = AddPlainImage(root, "Dimmer", Placement::Fill(), dimmer);
  GameObject& content = AddRect(root, "Content", Placement::Fill());
  // Over the content while it goes, so that no button answers twice.
  GameObject& blocker = AddPlainImage(root, "Blocker", Placement::Fill(), kClear).Object();

  // Fades the whole popup through the root's group, while the scale tracks touch only the content,
  // so the dimmer covers the screen throughout.
  const auto fade = [&group](float alpha) { group.alpha = alpha; };
  auto& animator = root.AddComponent<Animator>(Timing::Real);
  // The popup is opaque at 0.45 of 260 ms, about 117 ms, while the content is still growing to its
  // full size.
  AnimationState& show = animator.State("Show", 260ms)
                             .Track({{0, 0}, {0.45F, 1, Ease::OutQuad}}, fade)
                             .Scale(content, {{0, 0.75F}, {1, 1, Ease::OutBack}})
                             .Inactive(blocker);
  AnimationState& hide = animator.State("Hide", 100ms)
                             .Track({{0, 1}, {1, 0, Ease::InQuad}}, fade)
                             .Scale(content, {{0, 1}, {1, 0.88F, Ease::InQuad}})
                             .Active(blocker, 0)
                             .AtEnd([&popup] { popup.HideAnimDone(); });
  return {shade, content, show, hide};
}

void CloseOnTap(const PopupStage& stage) {
  GameObject& dimmer = stage.dimmer.Object();
  // The dimmer takes the tag that a dialog's close button carries, and so passes for one.
  dimmer.SetName(kCloseButtonTag);
  dimmer.SetTag(kCloseButtonTag);
  dimmer.AddComponent<Button>().transition = ButtonTransition::None;
  dimmer.AddComponent<DefaultButton>();
}

Text& AddTapToCloseHint(GameObject& parent, Vec2 center) {
  Text& hint = AddTermText(parent, "TapHint", Placement::Centered(center, {640, 56}), "Common/Common_Tap_To_Close",
                           LabelStyle(30, palette::kPaleSteel));
  AddPulse(hint.Object(), 0.05F, 1400ms);
  return hint;
}

Dialog BuildDialog(RootPopup& popup, Vec2 size, std::string titleTerm, CloseButton close) {
  const PopupStage stage = BuildPopupStage(popup);
  GameObject& panel = AddPanel(stage.content, "Panel", Placement::Centered({}, size));
  // The plate is 200 narrower than the panel, which leaves the corners free: 440 on a dialog 640
  // wide.
  const Placement platePlace = Placement::At(Anchor::kTop, {0, -4}, {size.x - 200, 88});
  GameObject& plate = AddDecoration(panel, "TitlePlate", platePlace, "panel_title").Object();
  Text& title = AddTermText(plate, "Title", Placement::Fill({34, 16, 34, 8}), std::move(titleTerm), LabelStyle(40));
  if (close == CloseButton::Shown) {
    const Placement corner = Placement::At(Anchor::kTopRight, {-34, -8}, {kSmallestTouchTarget, kSmallestTouchTarget});
    AddIconButton(panel, kCloseButtonTag, corner, Tone::Red, "icon_close").Object().SetTag(kCloseButtonTag);
  }
  return {stage, panel, title};
}

AnswerButtons AddAnswerButtons(GameObject& panel, std::string negativeTerm, std::string positiveTerm) {
  GameObject& row = AddRow(panel, "Answers", Placement::AlongBottom(100, kDialogInsets.bottom), 24).Object();
  const Placement size = Placement::Sized({256, 100});
  // Braces evaluate their items in order, so the negative button joins the row first. The two take
  // 512 of the 568 units that a dialog 640 wide has between its side insets.
  const AnswerButtons answers{AddTextButton(row, kNegativeButtonTag, size, Tone::Steel, std::move(negativeTerm)),
                              AddTextButton(row, kPositiveButtonTag, size, Tone::Green, std::move(positiveTerm))};
  answers.negative.Object().SetTag(kNegativeButtonTag);
  answers.positive.Object().SetTag(kPositiveButtonTag);
  return answers;
}

}  // namespace scrapline
