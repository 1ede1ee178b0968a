#pragma once

#include <vector>

#include "engine/scene/game_object.h"

namespace scrapline {

class OneHintAtATime;

// How pressing a hint is. Of the hints that want to show at once, only the most pressing one does.
enum class HintUrgency {
  Invitation,  // something new is there to be looked at
  NextStep,    // what the screen in front of the player waits for
  Tutorial,    // the one thing that the tutorial leaves to tap
};

// On a hint's root: it wants to show while it is active. Its children are its picture, which its screen's
// OneHintAtATime hides while a more pressing hint shows. Without one, the picture always shows.
class HintArrow : public Component {
 public:
  void SetUrgency(HintUrgency urgency);
  HintUrgency Urgency() const { return urgency_; }
  // Whether the player sees it.
  bool IsShown() const { return shown_ && Object().ActiveInHierarchy(); }

 private:
  friend class OneHintAtATime;

  void OnEnable() override;
  void OnDisable() override;
  void Show(bool shown);

  HintUrgency urgency_ = HintUrgency::Invitation;
  bool shown_ = true;
  Handle<OneHintAtATime> judge_;
};

// On the root of a screen: of the active hints below it, shows the most pressing, and of equals the one that came
// first, so that the player is never pointed two ways at once. A hidden hint shows again when its rival is gone.
class OneHintAtATime : public Component {
 public:
  void Want(HintArrow& hint);
  void Drop(const HintArrow& hint);
  void Reconsider() { settled_ = false; }

 private:
  void LateUpdate() override;

  std::vector<Handle<HintArrow>> wanting_;
  bool settled_ = true;
};

}  // namespace scrapline
