#pragma once

namespace scrapline {

// The cloud-save, update and review popups.
void RegisterOnlinePopupTemplates();

}  // namespace scrapline
