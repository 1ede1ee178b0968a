#pragma once

#include <array>
#include <string_view>

#include "engine/ui/dropdown.h"
#include "engine/ui/toggle_controller.h"
#include "shell/popups/root_popup.h"

namespace scrapline {

// The player's settings. Each takes effect, and is remembered, as soon as it is changed.
class OptionPopup : public RootPopup {
 public:
  // The language codes of the dropdown's entries.
  static constexpr std::array<std::string_view, 5> lngList{"en", "ko", "ja", "zh-tw", "ru"};
  // The language's own name for itself.
  static std::string_view CaptionOf(std::string_view code);

  void OnClickSave();

  Handle<ToggleController> bgmToggle;
  Handle<ToggleController> sfxToggle;
  Handle<ToggleController> vibeToggle;
  Handle<Dropdown> lngDropdown;

 private:
  void Start() override;

  void ChooseLanguage(int index) const;
};

}  // namespace scrapline
