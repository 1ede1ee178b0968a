#pragma once

#include <span>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/popups/root_popup.h"
#include "shell/widgets/icon_item.h"

namespace scrapline {

// One day's row. The next day to claim is lit; a claimed day is ticked off while the player waits for the next.
class Item_WelcomePackList : public Component {
 public:
  void SetReward(int day, std::span<const int> bundle) const;

  Handle<GameObject> bg;
  Handle<GameObject> bgActive;
  Handle<Text> dayText;
  Handle<Image> dayTextBg;
  std::vector<Handle<Icon_Item>> rewardList;
  std::vector<Handle<GameObject>> checkList;
  ImageMaterialRef grayScaleMat;
};

// Lists the three gifts, and offers today's for an ad or counts down to tomorrow's.
class WelcomePackPopup : public RootPopup {
 public:
  void CheckButtons() const;
  void CheckResetDate() const;
  void OnClickAds();

  std::vector<Handle<Item_WelcomePackList>> packList;
  Handle<GameObject> adsBtn;
  Handle<GameObject> leftTimeBtn;
  Handle<Text> leftTimeText;

 private:
  void Start() override;
  void ShowDays() const;
  // Static, since the gift is due whether or not the popup is still there when the ad pays.
  static void Claim(Handle<WelcomePackPopup> popup);
};

}  // namespace scrapline
