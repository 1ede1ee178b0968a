// A fixture for what talks to the outside services, which are the built-in ones.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/localisation/localisation.h"
#include "online/cloud/firebase_manager.h"
#include "online/screens/online_screens.h"
#include "shell/popups/alert_popup.h"
#include "support/shell_test.h"

namespace scrapline {

inline void WriteBackendFile(const std::filesystem::path& file, std::string_view text) {
  std::filesystem::create_directories(file.parent_path());
  WriteFileAtomically(file, text);
}

class OnlineTest : public ShellTest {
 protected:
  explicit OnlineTest(std::vector<std::string> settings = {}) : ShellTest(std::move(settings)) {
    RegisterOnlineScreens();
  }

  // Long enough for a service to answer, and for a popup to open or close.
  static void Settle() { StepFor(600ms); }

  static void Press(std::string_view button) {
    Tap(button);
    Settle();
  }

  static void PressBack() {
    for (const auto kind : {InputEvent::Kind::BackDown, InputEvent::Kind::BackUp}) Input::Feed({kind});
    Settle();
  }

  // The open alert's text; empty without one.
  static std::string Alert() {
    const GameObject* alert = Popups().GetPopup("PopupAlert");
    return alert ? alert->RequireComponent<AlertPopup>().contentText->GetText() : "";
  }

  static FirebaseManager& Cloud() { return *FirebaseManager::Instance(); }
  void Set(std::string_view setting) { device->GetSettings().Override(setting); }
  std::filesystem::path BackendFile(const std::string& name) const { return device.Folder() / "backend" / name; }
};

}  // namespace scrapline
