// What a builder of screens needs. Each function makes a child of `parent` and returns the part that is most often
// kept; `.Object()` leads from there to the child.
//
//   AddCanvas(root);
//   GameObject& panel = AddImage(root, "Panel", Placement::Centered({}, {600, 400}), FindSprite("panel")).Object();
//   AddTermText(panel, "Title", Placement::AlongTop(80, 20), "Common/Common_Notice", {.size = 40});
//   GameObject& row = AddRow(panel, "Buttons", Placement::AlongBottom(100, 40), 24).Object();
//   Image& face = AddImage(row, "okBtn", Placement::Sized({220, 96}), FindSprite("button_green"));
//   face.Object().AddComponent<Button>().onClick.Connect(popup, [&popup] { popup.OnClickClose(); });
#pragma once

#include <string>
#include <string_view>

#include "engine/assets/asset_store.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace scrapline {

// Makes `object` itself a canvas, which fills the view, or its parent when that is inside a canvas already.
Canvas& AddCanvas(GameObject& object, int sortingOrder = 0);

GameObject& AddRect(GameObject& parent, std::string name, const Placement& placement);

Image& AddImage(GameObject& parent, std::string name, const Placement& placement, SpriteRef sprite, Color color = {});
// A picture that keeps its shape and lets touches through.
Image& AddIcon(GameObject& parent, std::string name, const Placement& placement, SpriteRef sprite, Color color = {});
// With `kClear` it is an invisible touch blocker.
Image& AddPlainImage(GameObject& parent, std::string name, const Placement& placement, Color color);

Text& AddText(GameObject& parent, std::string name, const Placement& placement, std::string_view text,
              const TextStyle& style = {});
// The translation of a term, which follows changes of the language.
Text& AddTermText(GameObject& parent, std::string name, const Placement& placement, std::string term,
                  const TextStyle& style = {});

LinearLayout& AddRow(GameObject& parent, std::string name, const Placement& placement, float spacing = 0);
LinearLayout& AddColumn(GameObject& parent, std::string name, const Placement& placement, float spacing = 0);

// An empty horizontal gauge: `fill` grows over `back`, `inset` within its edges.
Slider& AddSlider(GameObject& parent, std::string name, const Placement& placement, SpriteRef back, SpriteRef fill,
                  float inset = 0);

// A masked, vertical scroll view. Its `content` is as wide as the view, and as high as a layout put on it needs.
ScrollView& AddScrollView(GameObject& parent, std::string name, const Placement& placement);

}  // namespace scrapline
