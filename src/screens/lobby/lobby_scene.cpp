#include "screens/lobby/lobby_scene.h"

#include "base/format.h"
#include "engine/drawing/camera.h"
#include "screens/lobby/ability/ability_builders.h"
#include "screens/lobby/lobby_menu_open_checker.h"
#include "screens/lobby/locked_menu_answer.h"
#include "screens/lobby/stage/stage_builders.h"
#include "screens/lobby/tab_page.h"
#include "screens/lobby/ui_lobby.h"
#include "screens/lobby/upgrade/upgrade_builders.h"
#include "screens/lobby/welcome/welcome_builders.h"
#include "shell/kit/kit.h"

namespace scrapline {
namespace {

// Above the tabs and whatever they sort by themselves. The tutorial's darkness is laid on this canvas.
constexpr int kMainCanvasOrder = 50;

struct MenuEntry {
  E_LobbyMenu menu;
  const char* icon;
  const char* lockedTerm = "";  // says what unlocks it
  const char* lockedToastTerm = "";
  bool isShown = true;
};

// In the order of E_LobbyMenu. The two that never unlock only keep their place in it.
constexpr MenuEntry kMenus[]{
    {.menu = E_LobbyMenu::None, .icon = "icon_lock", .isShown = false},
    {.menu = E_LobbyMenu::AbilityCard,
     .icon = "icon_tab_ability",
     .lockedTerm = "Lobby/Menu_AbilityCard_Locked",
     .lockedToastTerm = "Lobby/Menu_AbilityCard_Locked_Toast"},
    {.menu = E_LobbyMenu::Stage, .icon = "icon_tab_stage"},
    {.menu = E_LobbyMenu::Upgrade, .icon = "icon_tab_upgrade"},
    {.menu = E_LobbyMenu::Shop, .icon = "icon_tab_shop", .isShown = false},
};

// Over the whole tab, so that a tap anywhere on it is answered.
GameObject& AddLock(GameObject& tab, const MenuEntry& entry, GameObject& toast) {
  GameObject& lock = AddPlainImage(tab, Format("locked{0}", entry.menu), Placement::Fill(), kClear).Object();
  lock.AddComponent<Button>().transition = ButtonTransition::None;
  lock.AddComponent<DefaultButton>().sfxKey.clear();
  GameObject& padlock = AddRect(lock, "PadlockGroup", Placement::Centered({0, 18}, {68, 68}));
  AddIcon(padlock, "Padlock", Placement::Fill(), UiSprite("icon_lock"), palette::kSteel);
  AddTermText(lock, "Hint", Placement::Centered({0, -40}, {156, 36}), entry.lockedTerm,
              LabelStyle(24, palette::kSteel));
  auto& answer = lock.AddComponent<LockedMenuAnswer>();
  answer.padlock = padlock;
  answer.toast = toast;
  answer.toastText = toast.GetComponentInChildren<Text>();
  answer.toastTerm = entry.lockedToastTerm;
  lock.SetActive(false);
  return lock;
}

// A word in the middle of the screen, shown for a moment by a tap on a locked menu. It lies over the art: just above
// the navigation it would hide the price on the button of the tab that is open.
GameObject& AddLockedToast(GameObject& canvas) {
  GameObject& toast = AddPanel(canvas, "LockedToast", Placement::Centered({}, {600, 84}), "pill");
  toast.AddComponent<CanvasGroup>().blocksRaycasts = false;
  AddTermText(toast, "Message", Placement::Fill({24, 8, 24, 8}), "", LabelStyle(30));
  toast.SetActive(false);
  return toast;
}

void AddMenuTab(UI_Lobby& lobby, const MenuEntry& entry, GameObject& toast) {
  Image& back = AddImage(lobby.navTab->Object(), Format("tab{0}", entry.menu), {}, lobby.navTab->offSprite);
  GameObject& object = back.Object();
  object.SetActive(entry.isShown);
  object.AddComponent<Button>().transition = ButtonTransition::None;
  object.AddComponent<DefaultButton>();
  lobby.navTabLayoutElements.emplace_back(object.AddComponent<LayoutElement>())->flexibleSize = {1, 0};

  GameObject& iconGroup = AddRect(object, "IconGroup", Placement::Centered({}, {112, 112}));
  lobby.navTabIconGroups.emplace_back(iconGroup);
  auto& tab = object.AddComponent<Tab>();
  tab.tabBg = back;
  tab.tabIcon = AddIcon(iconGroup, "Icon", Placement::Fill(), UiSprite(entry.icon));
  tab.redDot = AddRedDot(iconGroup, {0, -10});
  const std::string term = entry.isShown ? Format("Lobby/Menu_{0}", entry.menu) : "";
  tab.tabText = AddTermText(object, "Caption", Placement::AlongBottom(48, 10, 12), term, LabelStyle(34));
  tab.tabText->Object().SetActive(false);
  lobby.navTab->tabs.emplace_back(tab);

  auto& checker = object.AddComponent<LobbyMenuOpenChecker>();
  checker.menu = entry.menu;
  checker.menuButton = tab.GetButton();
  checker.menuIcon = tab.tabIcon->Object();
  checker.lockIcon = AddLock(object, entry, toast);
  checker.redDot = tab.redDot;
}

void AddNavigation(GameObject& canvas, UI_Lobby& lobby) {
  GameObject& bar = AddPanel(canvas, "Navigation", Placement::AlongBottom(kNavHeight), "nav_bar");
  LinearLayout& row = AddRow(bar, "navTab", Placement::Fill({.left = 8, .right = 8, .top = 18}), 6);
  row.stretchAcross = true;
  lobby.navTab = row.Object().AddComponent<TabGroup>();
  lobby.navTab->onSprite = UiSprite("nav_on");
  lobby.navTab->offSprite = UiSprite("nav_off");
  GameObject& toast = AddLockedToast(canvas);
  for (const MenuEntry& entry : kMenus) AddMenuTab(lobby, entry, toast);
}

GameObject& AddTouchBlocker(GameObject& parent) {
  GameObject& blocker = AddCanvas(parent.AddChild("preventTouch"), UI_Lobby::kBlockerOrder).Object();
  AddPlainImage(blocker, "Blocker", Placement::Fill(), kClear);
  blocker.SetActive(false);
  return blocker;
}

}  // namespace

void BuildLobbyScene(GameObject& root) {
  root.AddChild("Main Camera").AddComponent<Camera>();
  GameObject& view = root.AddChild(UI_Lobby::kObjectName);
  auto& lobby = view.AddComponent<UI_Lobby>();

  GameObject& pages = AddCanvas(view.AddChild("TabCanvas")).Object();
  lobby.fragmentAbility = AddAbilityTab(pages);
  lobby.fragmentStage = AddStageTab(pages);
  lobby.fragmentUpgrade = AddUpgradeTab(pages);

  GameObject& main = AddCanvas(view.AddChild("MainCanvas"), kMainCanvasOrder).Object();
  lobby.topHud = AddTopHud(main);
  AddNavigation(main, lobby);
  lobby.preventTouch = AddTouchBlocker(view);
}

void RegisterLobbyTemplates() {
  RegisterStageTemplates();
  RegisterAbilityTemplates();
  RegisterUpgradeTemplates();
  RegisterWelcomePackTemplates();
}

}  // namespace scrapline
