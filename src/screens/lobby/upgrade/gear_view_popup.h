#pragma once

#include "data/enums.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "shell/popups/root_popup.h"

namespace scrapline {

// One gear in detail: its level, its chips and the bonus that they have bought.
class GearViewPopup : public RootPopup {
 public:
  static constexpr const char* kKey = "PopupUpgradeView";

  void SetData(E_GearType type);
  void UpdateUI() const;
  void SetSkillDesc() const;

  Handle<Image> iconImage;
  Handle<Slider> amountProgress;
  Handle<Text> amountProgressText;
  Handle<Text> nameText;
  Handle<Text> levelText;
  Handle<Text> descText;
  std::vector<SpriteRef> gearSprites;

 private:
  E_GearType gearType_ = E_GearType::None;
  Subscription onLanguageChanged_;
};

}  // namespace scrapline
