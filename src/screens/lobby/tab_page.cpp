/*
 * Lays out a tab in two layers, a backdrop centred on the whole screen and a room over it;
 * UI_Lobby::LateUpdate finds the picture by its name "Backdrop".
 */
#include "screens/lobby/tab_page.h"

#include "shell/kit/kit.h"

namespace scrapline {

TabPage AddTabPage(GameObject& parent, std::string name, std::string_view backdrop) {
  GameObject& page = AddRect(parent, std::move(name), Placement::Fill());
  Image& picture =
      AddIcon(page, "Backdrop", Placement::Centered({}, {750, 1734}), FindSprite("Atlas_Backdrop", backdrop));
  return {page, picture, AddRect(page, "Room", Placement::Fill({.bottom = kNavHeight, .top = kTopHudHeight}))};
}

}  // namespace scrapline
