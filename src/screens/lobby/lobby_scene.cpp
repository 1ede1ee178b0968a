/*
 * Builds the lobby's objects in code and hands them to UI_Lobby, which holds the handles. The
 * pages share one canvas, the top bar and the navigation lie on a second above it, and the touch
 * blocker has a third. Each entry of the menu table becomes a tab whose button, icon, lock and red
 * dot are also given to a LobbyMenuOpenChecker, which keeps them up to date from then on.
 */
#include "screens/lobby/lobby_scene.h"

#include "base/format.h"
#include "engine/drawing/camera.h"
#include "screens/lobby/ability/ability_builders.h"
#include "screens/lobby/lobby_menu_open_checker.h"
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

// One tab of the navigation. An entry that is not shown is built all the same, but switched off
// and without a caption term.
struct MenuEntry {
  E_LobbyMenu menu;
  const char* icon;
  const char* lockedTerm = "";  // says what unlocks it
  bool isShown = true;
};

// In the order of E_LobbyMenu. The two that never unlock only keep their place in it.
constexpr MenuEntry kMenus[]{
    {.menu = E_LobbyMenu::None, .icon = "icon_lock", .isShown = false},
    {.menu = E_LobbyMenu::AbilityCard, .icon = "icon_tab_ability", .lockedTerm = "Lobby/Menu_AbilityCard_Locked"},
    {.menu = E_LobbyMenu::Stage, .icon = "icon_tab_stage"},
    {.menu = E_LobbyMenu::Upgrade, .icon = "icon_tab_upgrade"},
    {.menu = E_LobbyMenu::Shop, .icon = "icon_tab_shop", .isShown = false},
};

// Fills the same group as the tab's icon and starts hidden. The tab's checker shows one or the
// other, depending on whether the menu is unlocked.
GameObject& AddLock(GameObject& parent, std::string term) {
  GameObject& lock = AddRect(parent, "Lock", Placement::Fill());
  AddIcon(lock, "Padlock", Placement::Centered({0, 18}, {68, 68}), UiSprite("icon_lock"), palette::kSteel);
  AddTermText(lock, "Hint", Placement::Centered({0, -40}, {156, 36}), std::move(term), LabelStyle(24, palette::kSteel));
  lock.SetActive(false);
  return lock;
}

// Adds one element each to the lobby's layout elements, icon groups and tabs, so one index means
// the same menu in all three. Upgrade, fourth in the table, is at index 3. Skipping a hidden entry
// would shift those after it.
void AddMenuTab(UI_Lobby& lobby, const MenuEntry& entry) {
  Image& back = AddImage(lobby.navTab->Object(), Format("tab{0}", entry.menu), {}, lobby.navTab->offSprite);
  GameObject& object = back.Object();
  object.SetActive(entry.isShown);
  object.AddComponent<Button>().transition = ButtonTransition::None;
  object.AddComponent<DefaultButton>();
  // Every tab starts with the same flexible width, so none is favoured when the row shares out its
  // space.
  lobby.navTabLayoutElements.emplace_back(object.AddComponent<LayoutElement>())->flexibleSize = {1, 0};

  // Icon, red dot and lock hang on one group, so that moving or scaling the group takes them
  // along.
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

  // Shares the objects made above rather than owning any. Until its first check the icon is
  // visible and the lock is not, whatever the state of the menu.
  auto& checker = object.AddComponent<LobbyMenuOpenChecker>();
  checker.menu = entry.menu;
  checker.menuButton = tab.GetButton();
  checker.menuIcon = tab.tabIcon->Object();
  checker.lockIcon = AddLock(iconGroup, entry.lockedTerm);
  checker.redDot = tab.redDot;
}

void AddNavigation(GameObject& canvas, UI_Lobby& lobby) {
  GameObject& bar = AddPanel(canvas, "Navigation", Placement::AlongBottom(kNavHeight), "nav_bar");
  LinearLayout& row = AddRow(bar, "navTab", Placement::Fill({.left = 8, .right = 8, .top = 18}), 6);
  row.stretchAcross = true;
  lobby.navTab = row.Object().AddComponent<TabGroup>();
  // The sprites and the lobby's navTab must be set before the loop, because AddMenuTab reads both
  // for the background of each tab.
  lobby.navTab->onSprite = UiSprite("nav_on");
  lobby.navTab->offSprite = UiSprite("nav_off");
  for (const MenuEntry& entry : kMenus) AddMenuTab(lobby, entry);
}

// The image is clear but covers the whole canvas, so it takes touches without being seen. It
// starts switched off, and the lobby turns it on while input has to wait, as during a charge.
GameObject& AddTouchBlocker(GameObject& parent) {
  GameObject& blocker = AddCanvas(parent.AddChild("preventTouch"), UI_Lobby::kBlockerOrder).Object();
  AddPlainImage(blocker, "Blocker", Placement::Fill(), kClear);
  blocker.SetActive(false);
  return blocker;
}

}  // namespace

// UI_Lobby comes first, as the steps after it fill its fields.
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
  // A child of the view and not of the main canvas, so it is switched by itself and sorts by its
  // own order.
  lobby.preventTouch = AddTouchBlocker(view);
}

void RegisterLobbyTemplates() {
  RegisterStageTemplates();
  RegisterAbilityTemplates();
  RegisterUpgradeTemplates();
  RegisterWelcomePackTemplates();
}

}  // namespace scrapline
