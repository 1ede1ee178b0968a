#pragma once

#include <functional>
#include <vector>

#include "base/seconds.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace scrapline {

using TabListener = std::function<void(int index)>;

// One tab of a TabGroup, beside a Button. The group gives it its index and its looks.
class Tab : public Component {
 public:
  void SetIndex(int idx, TabListener callback);
  void SetColor(Color on, Color off);
  void SetBgSprite(SpriteRef on, SpriteRef off);
  void SetBgColor(Color on, Color off);
  // Shows it as selected, or not.
  void SetEnable(bool on) const;
  bool IsInteractable() const { return Object().ActiveSelf() && GetButton().IsInteractable(); }
  void ShowRedDot(bool shown) const { redDot->SetActive(shown); }

  Handle<Text> GetTabText() const { return tabText; }
  Handle<Image> GetTabIcon() const { return tabIcon; }
  int GetIndex() const { return index_; }
  Button& GetButton() const { return Object().RequireComponent<Button>(); }

  Handle<Image> tabBg;
  Handle<Image> tabIcon;  // optional
  Handle<GameObject> redDot;
  Handle<Text> tabText;  // optional

 private:
  void Awake() override;

  Color onColor_;
  Color offColor_;
  bool useBgSprite_ = false;
  SpriteRef onBgSprite_;
  SpriteRef offBgSprite_;
  Color onBgColor_;
  Color offBgColor_;
  int index_ = 0;
  TabListener onClick_;
};

// Selects one of its tabs at a time. Tab 0 counts as selected from the start, but is drawn as the builder left it.
class TabGroup : public Component {
 public:
  void Init();
  // Ignored for the current tab, for one that cannot be tapped, and during the pause after a change.
  void OnClickTab(int index);
  void SetClickDelay(Seconds pause) { clickDelay_ = pause; }
  void SetOnClickTabListener(TabListener callback) { onClickTab_ = std::move(callback); }
  // Changes no look and calls nobody.
  void SetCurrentTabIndex(int index) { currentTabIndex_ = index; }
  int GetCurrentTabIndex() const { return currentTabIndex_; }
  const std::vector<Handle<Tab>>& GetTabs() const { return tabs; }
  Tab& GetTab(int index) const { return *tabs.at(static_cast<std::size_t>(index)); }

  std::vector<Handle<Tab>> tabs;
  Color onColor;  // of icon and caption
  Color offColor;
  bool useSprite = true;  // whether a background changes its sprite or its colour
  SpriteRef onSprite;
  SpriteRef offSprite;
  Color onBgColor;
  Color offBgColor;

 private:
  void Start() override { Init(); }

  TabListener onClickTab_;
  int currentTabIndex_ = 0;
  Seconds clickDelay_{};
  bool isWaitDealy_ = false;
  bool isInit_ = false;
};

}  // namespace scrapline
