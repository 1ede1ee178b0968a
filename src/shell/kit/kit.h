// The styled pieces that every screen is built from, on top of engine/ui/ui.h. Each Add... makes a child of `parent`.
// Popups start from popup_frame.h; idle motion is in motion.h.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/ui.h"
#include "shell/kit/style.h"
#include "shell/widgets/icon_item.h"
#include "shell/widgets/icon_skill.h"
#include "shell/widgets/price_button.h"
#include "shell/widgets/tabs.h"
#include "shell/widgets/top_hud.h"

namespace scrapline {

// A sliced picture of the UI atlas, such as "panel", "panel_plain" or "panel_inset". It stops touches.
GameObject& AddPanel(GameObject& parent, std::string name, const Placement& placement,
                     std::string_view sprite = "panel");
// The same, but touches pass through.
Image& AddDecoration(GameObject& parent, std::string name, const Placement& placement, std::string_view sprite,
                     Color color = kWhite);

// A headline on a "ribbon", "ribbon_yellow", "ribbon_blue" or "ribbon_grey". An empty term leaves the text to you.
Text& AddRibbon(GameObject& parent, Vec2 center, float width, std::string term, std::string_view sprite = "ribbon");

// A gauge from 0 to 1; 36 is its natural height.
Slider& AddBar(GameObject& parent, std::string name, const Placement& placement, Tone tone);

// Hidden, on the parent's top right corner.
GameObject& AddRedDot(GameObject& parent, Vec2 offset = {-10, -10});

// --- Buttons. They have a lip, sink when pressed, turn grey when not interactable, and carry a DefaultButton.

struct KitButton {
  GameObject& Object() const { return button.Object(); }
  // The action ends with its owner, so it may capture the owner by reference.
  const KitButton& OnClick(Tether owner, Action action) const {
    button.onClick.Connect(owner, std::move(action));
    return *this;
  }

  Button& button;
  GameObject& face;  // what is put here sinks with the button
  Text* label = nullptr;
  Image* icon = nullptr;
};

// With an empty face.
KitButton AddButton(GameObject& parent, std::string name, const Placement& placement, Tone tone);
// With a caption, and optionally an icon of the UI atlas before it. An empty term leaves the text to you.
KitButton AddTextButton(GameObject& parent, std::string name, const Placement& placement, Tone tone, std::string term,
                        std::string_view icon = {});
KitButton AddIconButton(GameObject& parent, std::string name, const Placement& placement, Tone tone,
                        std::string_view icon);
// About 300 x 132 suits it. Its item icon shows and its ad icon does not.
PriceButton& AddPriceButton(GameObject& parent, std::string name, const Placement& placement, Tone tone);

// Makes any rectangle, such as a card or a tile, a button that dips when pressed.
Button& MakeTappable(GameObject& object);

// --- Icons and bars of the shell

// Fills a square object with an item's or a card's icon; 128 is its natural size.
Icon_Item& BuildItemIcon(GameObject& object);
Icon_Item& AddItemIcon(GameObject& parent, std::string name, const Placement& placement);
Icon_Skill& AddSkillIcon(GameObject& parent, std::string name, const Placement& placement);

struct TabCaption {
  std::string name;
  std::string term;
};

// Tabs of equal width, with the first one drawn as selected.
TabGroup& AddTabBar(GameObject& parent, std::string name, const Placement& placement,
                    const std::vector<TabCaption>& captions);

// "HUDTop", along the parent's top edge.
inline constexpr float kTopHudHeight = 120;
TopHud& AddTopHud(GameObject& parent);

}  // namespace scrapline
