#pragma once

#include <vector>

#include "data/enums.h"
#include "engine/tasks/task.h"
#include "engine/ui/layout.h"
#include "shell/action.h"
#include "shell/widgets/tabs.h"
#include "shell/widgets/top_hud.h"

namespace scrapline {

// The values of UserData::TutorialIdx, each named for what the player is led to next.
namespace lobby_tutorial {
inline constexpr int kCharge = 0;
inline constexpr int kPullLever = 1;
inline constexpr int kOpenCapsule = 2;
inline constexpr int kEnterStage = 3;
inline constexpr int kOver = 4;
// Lets a tab or a popup settle before the pointer looks for its target.
inline constexpr int kPointerDelayFrames = 8;
}  // namespace lobby_tutorial

// The screen between runs: its bottom navigation, its currency bar and its touch blocker.
class UI_Lobby : public Component {
 public:
  static constexpr const char* kObjectName = "UI_Lobby";
  // The blocker's sorting order. A canvas with a higher one can be tapped while the blocker is up.
  static constexpr int kBlockerOrder = 100;

  // Null outside the lobby.
  static UI_Lobby* Find() {
    GameObject* object = GameObject::Find(kObjectName);
    return object ? object->GetComponent<UI_Lobby>() : nullptr;
  }

  // `menuIndex` is an E_LobbyMenu.
  void OnClickTabMenu(int menuIndex);
  void CheckTutorial();
  // The tutorial's pointer. It waits for open popups to close, and the lobby takes no touch until it is up: a tap in
  // between could hide the target, and leave nothing to tap.
  Task<> PointAt(Handle<GameObject> target, int delayFrames, Action onComplete = {});
  void SetPreventTouch(bool isShow) const { preventTouch->SetActive(isShow); }
  TabGroup& GetNavTab() const { return *navTab; }
  GameObject& MenuButton(E_LobbyMenu menu) const { return navTab->GetTab(static_cast<int>(menu)).Object(); }

  Handle<TopHud> topHud;
  // The tabs and these two lists are indexed by E_LobbyMenu.
  Handle<TabGroup> navTab;
  std::vector<Handle<LayoutElement>> navTabLayoutElements;
  std::vector<Handle<GameObject>> navTabIconGroups;
  Handle<GameObject> preventTouch;
  Handle<GameObject> fragmentStage;
  Handle<GameObject> fragmentAbility;
  Handle<GameObject> fragmentUpgrade;

 private:
  void Awake() override;
  void Start() override;
  // A wide window's bars carry on the backdrop of the tab that is shown, dimmed.
  void LateUpdate() override;

  void ShowEnergy() const;
  void AnimateTab(const Tab& tab, bool selected) const;
};

}  // namespace scrapline
