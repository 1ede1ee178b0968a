#pragma once

namespace scrapline {

// The popups that the HUD and the end of a run open.
void RegisterRunPopupTemplates();

}  // namespace scrapline
