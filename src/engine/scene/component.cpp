/*
 * Turns changes of state into the component's steps. SetEnabled and Retire change a flag and then
 * call FollowActivation, which compares the wanted state with running_ and runs OnEnable or
 * OnDisable only when they differ.
 */
#include "engine/scene/component.h"

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/tasks/guard.h"

namespace scrapline {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  FollowActivation();
}

void Component::DestroyComponent() { Scene::Current().doomedComponents_.emplace_back(this); }

void Component::RunGuarded(void (Component::*step)()) {
  try {
    (this->*step)();
  } catch (...) {
    LogCurrentException(object_->Name());
  }
}

void Component::WakeIfActive() {
  if (awake_ || retired_ || !object_->ActiveInHierarchy()) return;
  awake_ = true;
  RunGuarded(&Component::Awake);
}

void Component::FollowActivation() {
  const bool shouldRun = awake_ && !retired_ && enabled_ && object_->ActiveInHierarchy();
  if (shouldRun == running_) return;
  // Set before the step runs, so that a step which calls SetEnabled is compared with the new
  // state.
  running_ = shouldRun;
  Scene::Current().NoteHierarchyChange();
  object_->NoteContentChange();
  if (running_ && !started_) Scene::Current().starting_.emplace_back(this);
  RunGuarded(running_ ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Retire() {
  if (retired_) return;
  retired_ = true;
  // With retired_ set this can only stop the component, so OnDisable comes before OnDestroy.
  FollowActivation();
  if (awake_) RunGuarded(&Component::OnDestroy);
  EndOwnedWork();
}

}  // namespace scrapline
