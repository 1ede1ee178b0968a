#pragma once

namespace scrapline {

// "PopupOption", "XXX_PopupCheat", and a "DefaultPopupCanvas" with the cheat button in place of the shell's plain one.
void RegisterSettingsTemplates();

}  // namespace scrapline
