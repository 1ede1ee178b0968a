/*
 * Fills in a dialog through handles to its two texts and two buttons; the handles are public for
 * the template builder to assign, and the setters only pass values on.
 */
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "shell/popups/root_popup.h"

namespace scrapline {

// A notice, or a question with two answers.
class AlertPopup : public RootPopup {
 public:
  void SetTitle(std::string_view title) const { titleText->SetText(title); }
  void SetContent(std::string_view content) const { contentText->SetText(content); }
  // One way: no method here shows the button again.
  void SetOneButton() const { negativeBtn->Object().SetActive(false); }

  void SetButtonText(std::string_view positive, std::string_view negative) const {
    positiveBtnText->SetText(positive);
    negativeBtnText->SetText(negative);
  }

  Handle<Text> titleText;
  Handle<Text> contentText;
  Handle<Text> positiveBtnText;
  Handle<Text> negativeBtnText;
  Handle<Button> positiveBtn;
  Handle<Button> negativeBtn;
};

}  // namespace scrapline
