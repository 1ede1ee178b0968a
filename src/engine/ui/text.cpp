#include "engine/ui/text.h"

#include "engine/localisation/localisation.h"

namespace scrapline {

Text::Text(std::string_view text, const TextStyle& style) {
  raycastTarget = false;
  SetStyle(style);
  SetText(text);
}

TextStyle Text::Style() const {
  TextStyle style = block_.Style();
  style.color = color;
  return style;
}

void Text::SetStyle(const TextStyle& style) {
  color = style.color;
  block_.SetStyle(style);
}

std::string Text::ShownText() const {
  const TextStyle& style = block_.Style();
  auto characters = style.richText ? ParseRichText(GetText(), style.size) : ParsePlainText(GetText(), style.size);
  characters.resize(static_cast<std::size_t>(block_.VisibleCharacters()));
  return ToUtf8(characters);
}

bool Text::Fits() const {
  TextBlock laidOut = block_;
  laidOut.SetBox(Transform().LocalRect());
  return laidOut.Layout().fits;
}

float Text::ContentLength(Axis axis) const {
  // Rounded up, so that a box of this size never wraps or shrinks the text by a rounding error.
  return std::ceil(axis == Axis::Horizontal ? block_.PreferredSize().x : block_.PreferredSize(Transform().Size().x).y);
}

void Text::Draw(DrawList& list, float alpha) {
  if (color.a <= 0) return;
  // The block stays opaque, so that a fade does not lay the text out again in every frame.
  TextStyle style = Style();
  style.color.a = 1;
  block_.SetStyle(style);
  block_.SetBox(Transform().LocalRect());

  const Affine& toWorld = Object().ToWorld();
  if (HasEffects()) {
    meshWithEffects_ = block_.MeshFor(list.PixelsPerUnit(toWorld));
    ApplyEffects(meshWithEffects_);
    list.Add(meshWithEffects_, placed_, toWorld, DrawTint(alpha * color.a));
  } else {
    block_.Draw(list, toWorld, DrawTint(alpha * color.a));
  }
}

void LocalisedText::SetTerm(std::string term) {
  term_ = std::move(term);
  Refresh();
}

void LocalisedText::Awake() {
  Localisation::Get().languageChanged.Connect(this, [this] { Refresh(); });
  Refresh();
}

void LocalisedText::Refresh() {
  if (!term_.empty()) Object().RequireComponent<Text>().SetText(Translate(term_));
}

}  // namespace scrapline
