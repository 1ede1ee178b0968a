#pragma once

#include "engine/scene/game_object.h"

namespace scrapline {

// The stage tab's way into the welcome pack. It hides itself before the pack is open and after it is used up, and
// stops checking while hidden: whoever shows it again lets it decide anew.
class WelcomePackButton : public Component {
 public:
  void CheckButtons() const;
  void OnClick();

  Handle<GameObject> redDot;

 private:
  void Start() override;
};

}  // namespace scrapline
