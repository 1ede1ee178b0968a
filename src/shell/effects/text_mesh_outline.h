#pragma once

#include <vector>

#include "base/color.h"
#include "engine/scene/component.h"

namespace scrapline {

class WorldText;

// Outlines the world text on its object with eight shifted copies at sorting order -1, kept in step in every frame.
class TextMeshOutline : public Component {
 public:
  float pixelSize = 1;          // screen pixels
  Color outlineColor = kBlack;  // its alpha follows the text's
  // Doubles the width on a screen that is wider or taller than `doubleResolution` pixels.
  bool resolutionDependant = false;
  int doubleResolution = 1024;

 private:
  void Start() override;
  void LateUpdate() override;

  float WidthInPixels() const;
  void Imitate(WorldText& copy) const;

  Handle<WorldText> textMesh;
  std::vector<Handle<WorldText>> copies_;
};

}  // namespace scrapline
