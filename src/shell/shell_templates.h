#pragma once

namespace scrapline {

class GameObject;

// The popup frame, the page transition, the standard popups and the tutorial highlight.
void RegisterShellTemplates();

// The plain "DefaultPopupCanvas", for a builder that adds to it.
void BuildPopupCanvas(GameObject& root);

}  // namespace scrapline
