#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace scrapline {

// Answers a tap on a locked menu, whose own button takes none: a knock, a shake of its padlock, and a toast in the
// middle of the screen that says when it opens. Stands beside a Button that covers the whole locked tab.
class LockedMenuAnswer : public Component {
 public:
  void OnClick() const;

  Handle<GameObject> padlock;
  Handle<GameObject> toast;  // with a CanvasGroup; the locked menus share it
  Handle<Text> toastText;
  std::string toastTerm;

 private:
  void Awake() override;
};

}  // namespace scrapline
