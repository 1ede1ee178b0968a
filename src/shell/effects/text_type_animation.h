#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace scrapline {

// Types out the text on its object, or the translation of its term, whenever the object becomes active; on game time.
class TextTypeAnimation : public Component {
 public:
  // Starts again from an empty text.
  void Type();

  float delay = 0;      // seconds
  float duration = 30;  // despite its name a rate: characters a second

 private:
  void OnEnable() override;

  std::string str;
  Tween typeTween;
};

}  // namespace scrapline
