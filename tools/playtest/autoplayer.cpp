/*
 * Plays a run through a Driver, deciding from the game's own state but acting by touch. PlayRun
 * alternates between a short wait for the result popup and one call of Autoplayer::Act, which does
 * the first thing that applies: dismiss something, follow the tutorial, take a card and, in the
 * keen style, use the press or drag scrap to a saw. Nothing is remembered from one act to the next
 * except the style, so each act starts from what can be reached at that moment.
 */
#include "playtest/autoplayer.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "core/game_root.h"
#include "core/rules/balancing.h"
#include "engine/drawing/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/raycast.h"
#include "gameplay/gears/circular_saw.h"
#include "gameplay/gears/press_machine.h"
#include "gameplay/objects/destructible_object.h"
#include "gameplay/run/game_manager.h"
#include "playtest/driver.h"
#include "screens/hud/item_skill_card.h"
#include "shell/popups/popup_manager.h"
#include "shell/popups/root_popup.h"
#include "shell/tutorial/tutorial_helper.h"

namespace scrapline {
namespace {

// The longest wait between two acts: 12 frames at 60 a second.
constexpr Seconds kReactionTime = 200ms;
// Cards turn over one by one.
constexpr Seconds kReadingTime = 800ms;

// The ways to say "no" or "go on", the preferred one first.
constexpr std::array<std::string_view, 5> kDismissals{"adCloseBtn", "OnClickNoAllAds", kNegativeButtonTag,
                                                      kCloseButtonTag, "closeBtn"};
constexpr std::array<std::string_view, 3> kCards{"card0", "card1", "card2"};
constexpr std::string_view kPressButton = "pressBtn";

// A share of the greatest weight: with a maximum of 100, the press is used from 62 on.
constexpr float kLoadWorthAPress = 0.62F;
constexpr float kHandSpeed = 9;  // units per second
constexpr Seconds kHoldTime = 150ms;
// Ends a drag even if the piece holds out, so that popups and cards get their turn again.
constexpr Seconds kLongestGrind = 2s;
// Nearer to a saw than this, the belt needs no help.
constexpr float kSawReach = 1.7F;
constexpr float kHeaviestWorthDragging = 40;

bool IsResultOpen() {
  const auto popups = PopupManager::GetInstance();
  return popups && popups->IsShowDialog(ResultSummary::kPopupKey);
}

// The instance is checked before Run() is used. At a time scale of 0 the run stands still, and a
// drag would get nowhere.
bool IsRunMoving() { return GameManager::Instance() && Run().IsPlaying() && Time::Scale() > 0; }

// Roughly, the share by which the card speeds up the clearing of the belt.
float Worth(const SkillData& skill) {
  using enum E_SkillType;
  switch (skill.skill_type) {
    case Heal_Hp:
      // At 25 % health this gives 0.75, which beats a new saw's 0.7; at full health it gives 0.
      return 1 - Run().GetPlayerHpRatio();
    case Saw_Add:
      return 0.7F;
    case Saw_Upgrade_A:
    case Saw_Upgrade_B:
      return 0.6F;
    case Saw_Power_Up:
      return skill.value;
    case Drone_Power_Up:
    case Slicer_Power_Up:
    case Inc_Coin:
      // Counts half as much as the same value for the saws: 0.5 gives 0.25 here, which is below
      // the 0.4 of adding a drone.
      return skill.value / 2;
    case Drone_Add:
    case Slicer_Add:
    case Drone_Upgrade_A:
    case Drone_Upgrade_B:
    case Slicer_Upgrade_A:
    case Slicer_Upgrade_B:
    case Gold_Rain:
      return 0.4F;
    case PressMachine_Add:
    case UFO_Add:
    case Hand_Add:
    case Hand_Upgrade_B:
      return 0.2F;
    default:
      return 0.1F;
  }
}

// Needs an object with at least one collider, since at(0) throws otherwise; CanTakeHoldOf checks
// that first.
Vec2 MiddleOfScrap(const DestructibleObject& object) { return object.GetColliders().at(0)->Bounds().Center(); }

// Without any saw the place itself comes back, at distance 0. ChooseScrap then takes every piece
// to be within reach of a saw and picks none.
Vec2 NearestSaw(Vec2 place) {
  std::vector<Vec2> saws;
  for (const CircularSaw* saw : Run().conveyorArea->GetComponentsInChildren<CircularSaw>()) {
    saws.push_back(saw->Object().Position());
  }
  return saws.empty() ? place : std::ranges::min(saws, {}, [&](Vec2 saw) { return Distance(saw, place); });
}

// The grip is the middle of a bounding box, which may lie beside the shape itself, under another
// piece or behind a button. So the point is probed, and what it touches must belong to this
// object.
bool CanTakeHoldOf(const DestructibleObject& object) {
  if (!object.IsStable() || object.GetColliders().empty()) return false;
  const Vec2 grip = MiddleOfScrap(object);
  const Handle<Collider> touched = Physics::OverlapPoint(grip);
  return touched && object.IsMyCollider(*touched) && Camera::MainView().Contains(grip) && !RaycastUi(grip);
}

class Autoplayer {
 public:
  Autoplayer(Driver& driver, PlayStyle style) : driver_(driver), isKeen_(style == PlayStyle::Keen) {}

  // Does the most urgent thing that there is to do.
  void Act() {
    // any_of stops at the first name that it could tap, so one act closes one thing. This comes
    // first because whatever is open may cover the cards and the belt.
    if (std::ranges::any_of(kDismissals, [this](std::string_view name) { return TryTap(name); })) return;
    if (FollowTutorial() || TakeCard()) return;
    // UsePress is false when the press is not ready or its button is out of reach, and the time
    // then goes into dragging.
    if (isKeen_ && IsRunMoving() && !UsePress()) FeedASaw();
  }

 private:
  // Unlike Driver::Tap, looks once and neither waits nor throws: a missing button just means that
  // the next choice is tried.
  bool TryTap(std::string_view name) {
    const GameObject* button = Driver::FindReachable(name);
    if (button) driver_.TapAt(MiddleOf(*button));
    return button != nullptr;
  }

  bool FollowTutorial() {
    return Scene::Current().Top().GetComponentInChildren<TutorialHelper>() && TryTap(kPressButton);
  }

  // A choice dealt short leaves its other cards blank, and they are no offer. A choice with nothing on offer, or a card
  // whose skill is not there, is the game's fault, and fails the command.
  bool TakeCard() {
    if (std::ranges::none_of(kCards, Driver::FindReachable)) return false;
    driver_.Wait(kReadingTime);
    // Judged after the wait, when the cards have had time to turn over. The first of equals wins,
    // so the idle style, for which each free card is worth 0, takes the leftmost name in kCards
    // that is free.
    const std::string_view best = std::ranges::max(kCards, {}, [this](std::string_view name) { return Appeal(name); });
    if (Appeal(best) == kNoOffer) throw std::runtime_error("cards are offered, but none shows a skill");
    return TryTap(best);
  }

  // Lower than the -1 of an offer with a negative price. It is returned unchanged, so comparing it
  // with == is exact.
  static constexpr float kNoOffer = -2;

  float Appeal(std::string_view cardName) const {
    const GameObject* card = Driver::FindReachable(cardName);
    const Item_SkillCard* shown = card ? card->GetComponentInParent<Item_SkillCard>() : nullptr;
    const SkillSelectData* offer = shown ? shown->GetSkillSelectData() : nullptr;
    if (!offer) return kNoOffer;
    // Checked before the price, so a missing skill fails the command even on a card that would not
    // have been picked.
    if (!SkillData::SkillDataMap.contains(offer->skill_idx)) {
      throw std::runtime_error(fmt::format("{} is offered, but its skill {} is not there", cardName, offer->skill_idx));
    }
    if (offer->price < 0) return -1;
    return isKeen_ ? Worth(SkillData::SkillDataMap[offer->skill_idx]) : 0;
  }

  bool UsePress() {
    const auto press = Run().GetFirstGear<PressMacine>(E_GearType::PressMachine);
    const bool isReady = press && press->GetState() == E_PressState::Stop &&
                         GameRoot::UDS().GetGearItemCount(E_GearType::PressMachine) > 0;
    return isReady && Run().GetWeight() >= kLoadWorthAPress * Balancing::GetMaxWeight() && TryTap(kPressButton);
  }

  // The heaviest piece that lies idle.
  static ObjectRef ChooseScrap() {
    ObjectRef best;
    for (const Handle<DestructibleObject>& object : Run().GetDestructibleObjectList()) {
      if (!CanTakeHoldOf(*object) || object->GetMass() > kHeaviestWorthDragging) continue;
      const Vec2 place = MiddleOfScrap(*object);
      // Strictly heavier, so the first of equally heavy pieces stays the choice.
      if (Distance(place, NearestSaw(place)) > kSawReach && (!best || object->GetMass() > best->GetMass()))
        best = *object;
    }
    return best;
  }

  void FeedASaw() {
    const ObjectRef scrap = ChooseScrap();
    if (!scrap) return;
    Vec2 finger = MiddleOfScrap(*scrap);
    driver_.Press(finger);
    // Nine frames in which the game can notice the press and begin the drag; the loop below ends
    // at once if it has not.
    driver_.Wait(kHoldTime);

    const Seconds end = driver_.Now() + kLongestGrind;
    // The reference is tested again before each frame, because the saw may destroy the piece in
    // the middle of the drag.
    while (scrap && scrap->IsDragging() && IsRunMoving() && driver_.Now() < end) {
      // Looked up anew from where the finger is now, so the aim follows a saw that moves.
      const Vec2 onTheTeeth = NearestSaw(finger) + Vec2{0, 0.8F};
      finger = MoveTowards(finger, onTheTeeth, kHandSpeed * Time::kFixedDelta);
      driver_.MoveTo(finger);
      driver_.Frame();
    }
    // Reached however the loop ended; a pointer left down would spoil the next tap.
    driver_.Release();
  }

  Driver& driver_;
  bool isKeen_;
};

}  // namespace

bool PlayRun(Driver& driver, PlayStyle style, Seconds limit) {
  Autoplayer player(driver, style);
  const Seconds end = driver.Now() + limit;
  // The result is asked for before the time is checked, so one that opens during the last wait
  // still counts. The limit is not checked within an act, and a drag begun just before the end
  // runs past it.
  while (!driver.WaitUntil(IsResultOpen, kReactionTime)) {
    if (driver.Now() >= end) return false;
    player.Act();
  }
  return true;
}

}  // namespace scrapline
