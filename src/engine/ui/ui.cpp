/*
 * Builds the pieces of a screen. AddCanvas works on the object it is given; elsewhere AddRect
 * makes and places a child first, and the component is added to it afterwards. Larger pieces are
 * put together from smaller ones: an icon is an image with other settings, a translated text is a
 * text with a second component, and a gauge is two images with a rectangle between them.
 */
#include "engine/ui/ui.h"

namespace scrapline {

Canvas& AddCanvas(GameObject& object, int sortingOrder) {
  RectTransform::Of(object).Place(Placement::Fill());
  auto& canvas = object.AddComponent<Canvas>(sortingOrder);
  canvas.FitToView();
  return canvas;
}

GameObject& AddRect(GameObject& parent, std::string name, const Placement& placement) {
  GameObject& object = parent.AddChild(std::move(name));
  RectTransform::Of(object).Place(placement);
  return object;
}

Image& AddImage(GameObject& parent, std::string name, const Placement& placement, SpriteRef sprite, Color color) {
  auto& image = AddRect(parent, std::move(name), placement).AddComponent<Image>(std::move(sprite));
  image.color = color;
  return image;
}

Image& AddIcon(GameObject& parent, std::string name, const Placement& placement, SpriteRef sprite, Color color) {
  Image& icon = AddImage(parent, std::move(name), placement, std::move(sprite), color);
  icon.type = ImageType::Simple;
  icon.preserveAspect = true;
  icon.raycastTarget = false;
  return icon;
}

Image& AddPlainImage(GameObject& parent, std::string name, const Placement& placement, Color color) {
  return AddRect(parent, std::move(name), placement).AddComponent<Image>(color);
}

Text& AddText(GameObject& parent, std::string name, const Placement& placement, std::string_view text,
              const TextStyle& style) {
  return AddRect(parent, std::move(name), placement).AddComponent<Text>(text, style);
}

Text& AddTermText(GameObject& parent, std::string name, const Placement& placement, std::string term,
                  const TextStyle& style) {
  // Made empty, since the LocalisedText beside it supplies the words. With an empty term it stays
  // empty.
  Text& text = AddText(parent, std::move(name), placement, {}, style);
  text.Object().AddComponent<LocalisedText>().SetTerm(std::move(term));
  return text;
}

LinearLayout& AddRow(GameObject& parent, std::string name, const Placement& placement, float spacing) {
  return AddRect(parent, std::move(name), placement).AddComponent<LinearLayout>(Axis::Horizontal, spacing);
}

LinearLayout& AddColumn(GameObject& parent, std::string name, const Placement& placement, float spacing) {
  return AddRect(parent, std::move(name), placement).AddComponent<LinearLayout>(Axis::Vertical, spacing);
}

Slider& AddSlider(GameObject& parent, std::string name, const Placement& placement, SpriteRef back, SpriteRef fill,
                  float inset) {
  Image& track = AddImage(parent, std::move(name), placement, std::move(back));
  // The inset belongs to this rectangle between the two images, so the bar can fill its parent
  // edge to edge. With an inset of 4, a track of 200 by 20 leaves 192 by 12 for a full bar.
  GameObject& fillArea = AddRect(track.Object(), "FillArea", Placement::Fill(inset));
  Image& bar = AddImage(fillArea, "Fill", Placement::Fill(), std::move(fill));
  track.raycastTarget = false;
  bar.raycastTarget = false;

  auto& slider = track.Object().AddComponent<Slider>();
  // Comes before the value, so that the slider has its bar by the time it is set to empty.
  slider.fillRect = bar.Transform();
  slider.SetValue(0);
  return slider;
}

ScrollView& AddScrollView(GameObject& parent, std::string name, const Placement& placement) {
  GameObject& view = AddRect(parent, std::move(name), placement);
  view.AddComponent<RectMask>();
  // Starts with no height of its own; the ContentFitter supplies it. It must be a child of `view`,
  // which holds the mask and stays the same size while this part moves.
  GameObject& content = AddRect(view, "Content", Placement::AlongTop(0));
  content.AddComponent<ContentFitter>(ContentFitter::Fit::Height);

  auto& scroll = view.AddComponent<ScrollView>();
  scroll.content = RectTransform::Of(content);
  return scroll;
}

}  // namespace scrapline
