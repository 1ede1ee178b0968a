#pragma once

#include "engine/animation/animator.h"
#include "shell/widgets/tabs.h"

namespace scrapline {

// The lobby's ability tab, which switches between the card machine and the collection.
class Fragment_Ability : public Component {
 public:
  static constexpr int kMachineTab = 0;
  static constexpr int kAbilityTab = 1;

  void CheckTabRedDot() const;
  void OnClickTabMenu(int menuIndex) const {
    animator->Play(menuIndex == kMachineTab ? "Machine_Show" : "Ability_Show");
  }
  TabGroup& GetTabGroup() const { return *tabs; }

  Handle<TabGroup> tabs;
  Handle<Animator> animator;

 private:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
};

}  // namespace scrapline
