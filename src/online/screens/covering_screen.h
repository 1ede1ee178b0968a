#pragma once

#include "engine/scene/component.h"
#include "shell/popups/popup_manager.h"

namespace scrapline {

// A screen that covers the game as another app would: while it lives, game time stands still and the back key is its
// alone. Its builder stops the touches, with something that fills a canvas of this order.
class CoveringScreen : public Component {
 public:
  static constexpr int kSortingOrder = PopupManager::kTransitionOrder + 1;

 protected:
  // Ends the screen. Answers true the first time only.
  bool Dismiss();

  void Update() override;

 private:
  void Awake() final;
  void OnDestroy() final;
  virtual void OnBackKey() = 0;
};

}  // namespace scrapline
