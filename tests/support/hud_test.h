// A fixture for a run under its real HUD and popups, with the house ads.
#pragma once

#include "engine/ui/button.h"
#include "online/ads/ad_manager.h"
#include "online/screens/online_screens.h"
#include "screens/hud/building/hud_scene.h"
#include "screens/hud/item_skill_card.h"
#include "screens/hud/ui_in_game.h"
#include "support/run_test.h"

namespace scrapline {

// The player knows the press and holds five, so no bonus choice comes unasked.
class HudTest : public RunTest {
 protected:
  using Names = std::vector<std::string>;

  HudTest() {
    RegisterOnlineScreens();
    RegisterHudTemplates();
    Templates::Register(kInGameScene, BuildRunWithHud);
    AdManager::Instance()->InitMax({});
    Record().IsFirstPressMachine = false;
    SetPresses(5);
  }

  static UI_InGame& Hud() { return *Run().ui.As<UI_InGame>(); }
  static Item_SkillCard& Card(std::size_t place) { return *Hud().skillCardList.at(place); }
  static int CardsTaken() { return Run().GetSkillSelectCount(); }
  static int Presses() { return Player().GetGearItemCount(E_GearType::PressMachine); }
  static void SetPresses(int count) { Record().GearItems[E_GearType::PressMachine] = count; }

  static void GiveFreeReloads(int count) {
    const auto card = std::ranges::find_if(AbilityCardData::AbilityCardDataList, [](const AbilityCardData& row) {
      return SkillData::SkillDataMap[row.skill_idx].skill_type == E_SkillType::Free_Reload_Count;
    });
    Record().AbilityCardList.push_back({.Index = card->index, .Level = count});
  }

  // The buttons that a tap would reach, back to front.
  static Names Buttons() {
    Names names;
    for (const Button* button : ReachableButtons()) names.push_back(button->Object().Name());
    return names;
  }

  static bool Shows(std::string_view text) { return std::ranges::count(VisibleTexts(), text) > 0; }

  static void TapWhenReady(std::string_view name) {
    StepUntil([name] { return std::ranges::count(Buttons(), name) > 0; }, 15s);
    Tap(name);
  }

  static void WatchAd() {
    StepFor(7s);
    TapWhenReady("adCloseBtn");
    StepFor(500ms);
  }

  // Until all three cards lie face up.
  static void OpenChoice() {
    Hud().OpenDoor(false);
    StepFor(1500ms);
  }

  // Takes a card that costs no ad and brings no presses, and waits for what follows.
  static void PickPlainCard() {
    const auto card = std::ranges::find_if(Hud().skillCardList, [](const Handle<Item_SkillCard>& offered) {
      const SkillSelectData& row = *offered->GetSkillSelectData();
      return row.price >= 0 && SkillData::SkillDataMap[row.skill_idx].skill_type != E_SkillType::PressMachine_Add;
    });
    Tap((*card)->Object());
    StepFor(2500ms);
  }

  static void PlayChoices(int count) {
    for (int choice = 0; choice < count; ++choice) {
      OpenChoice();
      PickPlainCard();
    }
  }
};

}  // namespace scrapline
