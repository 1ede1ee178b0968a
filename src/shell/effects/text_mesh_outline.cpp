/*
 * Start makes the copies as children of the text's object, and LateUpdate restyles and places them
 * again from the text each time it runs. A change to the text, its style or its box therefore
 * needs no notice to this component.
 */
#include "shell/effects/text_mesh_outline.h"

#include <array>

#include "engine/drawing/camera.h"
#include "engine/scene/game_object.h"
#include "engine/text/world_text.h"

namespace scrapline {
namespace {

constexpr std::array<Vec2, 8> kOffsets{{{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}};
constexpr int kCopySortingOrder = -1;

}  // namespace

void TextMeshOutline::Start() {
  textMesh = Object().RequireComponent<WorldText>();
  while (copies_.size() < kOffsets.size()) {
    auto& copy = Object().AddChild("outline").AddComponent<WorldText>();
    copy.sortingOrder = kCopySortingOrder;
    copies_.emplace_back(copy);
  }
}

void TextMeshOutline::LateUpdate() {
  if (!textMesh) return;
  const float textAlpha = textMesh->text.Style().color.a;
  // Squared, so the outline fades sooner than the text: a text at 0.5 has an outline at 0.25,
  // which makes up for copies that overlap.
  outlineColor.a = textAlpha * textAlpha;
  // The shift is made in screen space, so the width holds in pixels at any camera zoom; at a width
  // of 2 the copy at {1, 1} lands 2 pixels off on both axes.
  const Vec2 screenPoint = Camera::WorldToScreen(Object().Position());
  for (std::size_t i = 0; i < copies_.size(); ++i) {
    Imitate(*copies_[i]);
    copies_[i]->Object().SetPosition(Camera::ScreenToWorld(screenPoint + kOffsets[i] * WidthInPixels()));
  }
}

float TextMeshOutline::WidthInPixels() const {
  const bool large = std::max(Screen::Get().Width(), Screen::Get().Height()) > doubleResolution;
  return resolutionDependant && large ? 2 * pixelSize : pixelSize;
}

void TextMeshOutline::Imitate(WorldText& copy) const {
  const TextBlock& original = textMesh->text;
  TextStyle style = original.Style();
  style.color = outlineColor;
  copy.text.SetStyle(style);
  copy.text.SetText(original.Text());
  copy.text.SetBox(original.Box());
  copy.text.SetVisibleCharacters(original.VisibleCharacters());
  copy.sortingLayer = textMesh->sortingLayer;
}

}  // namespace scrapline
