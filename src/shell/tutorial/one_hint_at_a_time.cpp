/*
 * Settles which of several competing hints shows its picture. Enabling, disabling or a new urgency
 * only marks the judge as unsettled; its next LateUpdate then compares the waiting hints once,
 * however many changes came before.
 */
#include "shell/tutorial/one_hint_at_a_time.h"

#include <algorithm>
#include <utility>

namespace scrapline {

void HintArrow::SetUrgency(HintUrgency urgency) {
  urgency_ = urgency;
  if (judge_) judge_->Reconsider();
}

void HintArrow::OnEnable() {
  judge_ = Object().Parent() ? Object().Parent()->GetComponentInParent<OneHintAtATime>() : nullptr;
  if (judge_) {
    judge_->Want(*this);
  } else {
    Show(true);
  }
}

void HintArrow::OnDisable() {
  if (judge_) judge_->Drop(*this);
}

void HintArrow::Show(bool shown) {
  if (shown == shown_) return;
  shown_ = shown;
  // Switches the children, not the hint's own object: deactivating that would call OnDisable and
  // withdraw the hint.
  for (int i = 0; i < Object().ChildCount(); ++i) Object().Child(i).SetActive(shown);
}

void OneHintAtATime::Want(HintArrow& hint) {
  wanting_.emplace_back(hint);
  settled_ = false;
}

void OneHintAtATime::Drop(const HintArrow& hint) {
  std::erase_if(wanting_, [&hint](const Handle<HintArrow>& each) { return !each || each.Get() == &hint; });
  settled_ = false;
}

// After the frame's changes, so that a hint that hides and one that shows in the same frame never both show.
void OneHintAtATime::LateUpdate() {
  if (std::exchange(settled_, true)) return;
  std::erase_if(wanting_, [](const Handle<HintArrow>& each) { return !each; });
  if (wanting_.empty()) return;
  // max_element returns the first of equals: with NextStep, Tutorial, Tutorial the second entry
  // wins.
  const auto first = std::max_element(wanting_.begin(), wanting_.end(),
                                      [](const auto& a, const auto& b) { return a->Urgency() < b->Urgency(); });
  const Handle<HintArrow> chosen = *first;
  for (const Handle<HintArrow>& hint : wanting_) hint->Show(hint == chosen);
}

}  // namespace scrapline
