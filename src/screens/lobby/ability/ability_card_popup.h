/*
 * Declares the detail popup, whose widget handles must be set before SetData fills them.
 */
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "shell/popups/root_popup.h"
#include "shell/widgets/icon_item.h"

namespace scrapline {

// One card in detail.
class AbilityCardPopup : public RootPopup, public AbilityCardView {
 public:
  void SetData(const AbilityCardData& data) override;
  void UpdateUI() const;
  void SetSkillDesc() const;

  Handle<Image> iconImage;
  Handle<Slider> amountProgress;
  Handle<Text> amountProgressText;
  Handle<Text> nameText;
  Handle<Text> levelText;
  Handle<Image> skillImage;
  Handle<Text> descText;
  std::vector<Handle<GameObject>> gradeIconList;  // rarities 1 to 5, all hidden at first

 private:
  // Not owned: the data must outlive the popup's use of it. While it is null, UpdateUI and
  // SetSkillDesc do nothing.
  const AbilityCardData* cardData_ = nullptr;
};

}  // namespace scrapline
