// What a popup's builder starts with:
//
//   void BuildOptions(GameObject& root) {
//     auto& popup = root.AddComponent<OptionPopup>();
//     GameObject& panel = BuildDialog(popup, {640, 700}, "Popup/Option_Title").panel;
//     ...
#pragma once

#include "engine/animation/animator.h"
#include "shell/kit/kit.h"
#include "shell/popups/root_popup.h"

namespace scrapline {

struct PopupStage {
  Image& dimmer;        // stops every touch; see CloseOnTap
  GameObject& content;  // fills the screen, and pops in and out
  // The two animations, on real time, for adding tracks and events.
  AnimationState& show;
  AnimationState& hide;
};

// A canvas, a dimmer and the show and hide animations, for a popup that has no panel.
PopupStage BuildPopupStage(RootPopup& popup, Color dimmer = palette::kDimmer);

// Makes a tap on the dimmer close the popup.
void CloseOnTap(const PopupStage& stage);
// A blinking line that says so.
Text& AddTapToCloseHint(GameObject& parent, Vec2 center);

enum class CloseButton { Shown, None };

// From a dialog's top edge to the room below its title, and from the other edges to its content.
inline constexpr Insets kDialogInsets{.left = 36, .bottom = 44, .right = 36, .top = 68};

struct Dialog {
  PopupStage stage;
  GameObject& panel;
  Text& title;
};

// A panel in the middle of the screen with a title plate over its top edge. An empty term leaves the title to you.
Dialog BuildDialog(RootPopup& popup, Vec2 size, std::string titleTerm, CloseButton close = CloseButton::Shown);

struct AnswerButtons {
  KitButton negative;
  KitButton positive;
};

// The two tagged answers along a dialog's foot, 100 high. When one is hidden, the other moves to the middle.
AnswerButtons AddAnswerButtons(GameObject& panel, std::string negativeTerm = "Common/Common_Negative",
                               std::string positiveTerm = "Common/Common_Positive");

}  // namespace scrapline
