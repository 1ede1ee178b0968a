#pragma once

#include <string>
#include <string_view>

#include "engine/ui/image.h"

namespace scrapline {

// The bottom navigation's share of the screen, in canvas units.
inline constexpr float kNavHeight = 170;

struct TabPage {
  GameObject& page;  // covers the screen
  Image& backdrop;
  GameObject& room;  // between the currency bar and the navigation: 1044 high, and up to 400 more on a tall screen
};

// What each of the lobby's tabs starts from. `backdrop` names a picture of the backdrop atlas.
TabPage AddTabPage(GameObject& parent, std::string name, std::string_view backdrop);

}  // namespace scrapline
