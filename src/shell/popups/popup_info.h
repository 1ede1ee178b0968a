/*
 * Ties a popup to the type it was opened with, so that the stack can find, name and close it.
 */
#pragma once

#include <string>

#include "data/enums.h"
#include "engine/scene/game_object.h"
#include "shell/popups/root_popup.h"

namespace scrapline {

// One entry of the popup stack.
class PopupInfo {
 public:
  PopupInfo(RootPopup& popup, E_PopupType type) : popup_(popup), type_(type) {}

  E_PopupType GetPopupType() const { return type_; }
  // Whether the back key closes it.
  bool IsCancelAvailable() const { return type_ == E_PopupType::Default; }
  const std::string& GetPopupName() const { return GetPopup().Name(); }
  GameObject& GetPopup() const { return popup_->Object(); }
  RootPopup& Root() const { return *popup_; }
  // Only a request: the popup ignores it while its `doNotClose` is set or once it is closing.
  void Hide() const { popup_->OnClickClose(); }

  // Lets RemovePopupFromList erase an entry given a copy of it.
  friend bool operator==(const PopupInfo&, const PopupInfo&) = default;

 private:
  Handle<RootPopup> popup_;
  E_PopupType type_;
};

}  // namespace scrapline
