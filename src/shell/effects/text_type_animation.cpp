/*
 * Each activation settles the string first, a non-empty term going before the text already there,
 * and then types it.
 */
#include "shell/effects/text_type_animation.h"

#include "engine/localisation/localisation.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"

namespace scrapline {

void TextTypeAnimation::OnEnable() {
  const auto* localised = Object().GetComponent<LocalisedText>();
  const bool hasTerm = localised && !localised->Term().empty();
  str = hasTerm ? Translate(localised->Term()) : Object().RequireComponent<Text>().GetText();
  Type();
}

void TextTypeAnimation::Type() {
  // Ends the earlier run, so that two tweens never write to one text.
  typeTween.Kill();
  typeTween = TypeText(Object().RequireComponent<Text>(), str, Speed{duration}).SetDelay(Seconds(delay));
}

}  // namespace scrapline
