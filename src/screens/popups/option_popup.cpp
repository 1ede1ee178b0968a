/*
 * Shows the stored sound, vibration and language settings and passes changes straight to the
 * services that own them. Start first sets the controls to the current state and then attaches the
 * listeners, so that filling in the controls cannot count as a change by the player.
 */
#include "screens/popups/option_popup.h"

#include <algorithm>

#include "engine/localisation/localisation.h"
#include "engine/ui/text.h"
#include "platform/device/device.h"
#include "shell/popups/popup_manager.h"
#include "shell/sound/sound_manager.h"

namespace scrapline {
namespace {

constexpr std::string_view kVibrationPreference = "vibe_on";

void SetVibration(bool on) {
  Device::Current().GetPreferences().SetInt(kVibrationPreference, on ? 1 : 0);
  Device::Current().GetHaptics().SetEnabled(on);
}

}  // namespace

// Any code that is not listed, "en" included, gets the English caption.
std::string_view OptionPopup::CaptionOf(std::string_view code) {
  if (code == "ko") return "한국어";
  if (code == "zh-tw") return "繁體中文";
  if (code == "ja") return "日本語";
  if (code == "ru") return "Русский";
  if (code == "es") return "Español";
  return "English";
}

void OptionPopup::Start() {
  RootPopup::Start();
  bgmToggle->Init(SoundManager::Instance()->IsBgmOn());
  sfxToggle->Init(SoundManager::Instance()->IsSfxOn());
  // A preference that was never stored counts as 1, so vibration starts out on.
  vibeToggle->Init(Device::Current().GetPreferences().GetInt(kVibrationPreference, 1) == 1);
  bgmToggle->setToggleListener([](bool on) { SoundManager::Instance()->SetIsBgmOn(on); });
  sfxToggle->setToggleListener([](bool on) { SoundManager::Instance()->SetIsSfxOn(on); });
  vibeToggle->setToggleListener(SetVibration);

  const auto current = std::find(lngList.begin(), lngList.end(), Localisation::Get().Language());
  // The option is the code's place in lngList: "ja" gives 2. A language that is not in the list,
  // such as "es", selects no option.
  lngDropdown->SetValue(current == lngList.end() ? Dropdown::kNoOption : static_cast<int>(current - lngList.begin()));
  lngDropdown->onValueChanged.Connect(this, [this](int index) { ChooseLanguage(index); });
}

void OptionPopup::ChooseLanguage(int index) const {
  // The bounds check of at() throws for an index outside the list, kept from reading past its end.
  Localisation::Get().SetLanguage(lngList.at(static_cast<std::size_t>(index)));
  // Read back from the localisation, so the caption follows the language in effect rather than the
  // entry chosen.
  lngDropdown->captionText->SetText(CaptionOf(Localisation::Get().Language()));
}

void OptionPopup::OnClickSave() { PopupManager::Instance()->Add("PopupSaveData", E_PopupType::Default).Observe(); }

}  // namespace scrapline
