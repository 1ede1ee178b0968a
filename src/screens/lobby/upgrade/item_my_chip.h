#pragma once

#include "data/enums.h"
#include "engine/tasks/task.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "screens/lobby/upgrade/gear_progress.h"

namespace scrapline {

// A gear's tile above the capsule machine: its level, and its chips toward the next.
class Item_MyChip : public Component {
 public:
  void SetGearType(E_GearType type);
  E_GearType GetGearType() const { return gearType_; }
  // The gear's chips that are paid and still in flight, which the tile does not show yet.
  void SetChipsOnTheWay(int chips);
  // As the tile shows it.
  int ShownLevel() const { return GearProgress(gearType_, chipsOnTheWay_).level; }
  void UpdateUI() const;
  void ShowLevelUp() const;
  // The picture flinches as a chip lands on it.
  void ShowChipArrival() const;
  // Opens the gear's popup.
  Task<> OnClick();

  Handle<Text> levelText;
  Handle<GameObject> lockIcon;
  Handle<GameObject> levelUpEffect;  // plays as it is shown
  Handle<Slider> expBar;
  Handle<GameObject> picture;

 private:
  E_GearType gearType_ = E_GearType::None;
  int chipsOnTheWay_ = 0;
};

}  // namespace scrapline
