#pragma once

#include <string>
#include <string_view>

#include "engine/text/text_block.h"
#include "engine/ui/graphic.h"

namespace scrapline {

// Rich text in its object's rectangle. It lets touches through unless `raycastTarget` is set.
// `color` is that of the letters outside colour tags; its alpha fades all of the text, outline included.
class Text : public Graphic {
 public:
  explicit Text(std::string_view text = {}, const TextStyle& style = {});

  const std::string& GetText() const { return block_.Text(); }
  void SetText(std::string_view text) { block_.SetText(text); }

  TextStyle Style() const;
  // Sets `color` too.
  void SetStyle(const TextStyle& style);

  // Characters are counted without markup. Those that show stand where they will in the whole text.
  int CharacterCount() const { return block_.CharacterCount(); }
  void SetVisibleCharacters(int count = TextBlock::kAllCharacters) { block_.SetVisibleCharacters(count); }
  // The visible characters, without markup.
  std::string ShownText() const;
  // Whether the text, shrunk as far as its style lets it, stays inside its rectangle as that stands now.
  bool Fits() const;

  float ContentLength(Axis axis) const override;
  void Draw(DrawList& list, float alpha) override;

 private:
  TextBlock block_;
  Mesh meshWithEffects_;
  DrawList::Placed placed_;
};

// Keeps the text on its object the translation of a term, in whichever language is current.
class LocalisedText : public Component {
 public:
  explicit LocalisedText(std::string term = {}) : term_(std::move(term)) {}

  const std::string& Term() const { return term_; }
  // An empty term leaves the text alone.
  void SetTerm(std::string term);

 private:
  void Awake() override;
  void Refresh();

  std::string term_;
};

}  // namespace scrapline
