/*
 * Plays at random until a given time on the driver's clock has passed. Each turn draws one action
 * by weight, carries it out through the driver, waits a little and brings the game back if it is
 * paused. All choices come from the one generator passed in, so the order of draws is part of what
 * a seed reproduces.
 */
#include "playtest/monkey.h"

#include <array>

#include "engine/drawing/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/raycast.h"
#include "playtest/driver.h"

namespace scrapline {
namespace {

class Monkey {
 public:
  Monkey(Driver& driver, Random& random) : driver_(driver), random_(random) {}

  void Act() {
    // Mostly buttons, since they lead to new screens.
    static constexpr std::array<std::pair<int, void (Monkey::*)()>, 7> kPercentages{{
        {44, &Monkey::TapButton},
        {10, &Monkey::HammerButton},
        {7, &Monkey::HoldButton},
        {13, &Monkey::TapAnywhere},
        {16, &Monkey::Drag},
        {7, &Monkey::GoBack},
        {3, &Monkey::Leave},
    }};
    // The percentages add up to 100. A roll of 50 is not below 44 and becomes 6, which is below
    // 10, so HammerButton runs; then it turns negative, and `roll >= 0` keeps the later entries
    // from running too.
    int roll = random_.Int(0, 100);
    for (const auto& [percent, action] : kPercentages) {
      if (roll >= 0 && roll < percent) (this->*action)();
      roll -= percent;
    }
    driver_.Wait(UpTo(400ms));
    // Comes after the wait, so that a paused game spends some time in the background first.
    if (driver_.Game().IsPaused()) driver_.Resume();
  }

 private:
  void TapButton() { driver_.TapAt(SomeButton()); }
  void TapAnywhere() { driver_.TapAt(SomePlace()); }
  void GoBack() { driver_.Back(); }
  void Leave() { driver_.Pause(); }

  void HammerButton() {
    // Chosen once, so the later taps hit the same place even if the first one has changed the
    // screen.
    const Vec2 place = SomeButton();
    for (int taps = random_.Int(2, 6); taps > 0; --taps) {
      driver_.TapAt(place);
      driver_.Wait(UpTo(150ms));
    }
  }

  void HoldButton() {
    const Vec2 place = SomeButton();
    driver_.TapAt(place, UpTo(2s));
  }

  void Drag() {
    // Drawn in separate statements, because the order in which a call's arguments are evaluated is
    // not fixed.
    const Vec2 from = SomePlace();
    const Vec2 to = SomePlace();
    driver_.Drag(from, to, UpTo(1s));
  }

  Vec2 SomeButton() {
    const std::vector<Button*> buttons = ReachableButtons();
    // With no button in reach it falls back to any place in view, so Pick never gets an empty
    // list.
    return buttons.empty() ? SomePlace() : MiddleOf(random_.Pick(buttons)->Object());
  }

  Vec2 SomePlace() {
    const Rect view = Camera::MainView();
    return {random_.Range(view.min.x, view.max.x), random_.Range(view.min.y, view.max.y)};
  }

  Seconds UpTo(Seconds longest) { return longest * random_.Value(); }

  Driver& driver_;
  Random& random_;
};

}  // namespace

void PlayLikeAMonkey(Driver& driver, Random& random, Seconds length) {
  Monkey monkey(driver, random);
  // The time is checked only between actions, so the last one may run past `end`.
  for (const Seconds end = driver.Now() + length; driver.Now() < end;) monkey.Act();
}

}  // namespace scrapline
