#include "engine/tween/timeline.h"

#include <limits>

namespace scrapline {
namespace {

// So that a tween of 0.25 s takes 15 frames, however their sum was rounded.
constexpr double kRoundingSlack = 1e-5;

// Through a copy, since the action may replace itself.
void Call(const std::function<void()>& action, Timeline::Calls calls) {
  if (action && calls == Timeline::Calls::Made) std::function<void()>{action}();
}

}  // namespace

double Timeline::TotalLength() const {
  if (loops != kLoopForever) return delay + length_ * loops;
  return length_ > 0 ? std::numeric_limits<double>::infinity() : delay;
}

void Timeline::GoTo(double position, Calls calls) {
  position_ = position;
  if (!begun_) {
    if (position + kRoundingSlack < delay || calls == Calls::Skipped) return;
    begun_ = true;
    Call(onStart, calls);
    if (!Active()) return;
    Begin();
  }

  const bool atEnd = position + kRoundingSlack >= TotalLength();
  const double elapsed = std::max(position - delay, 0.0);
  if (length_ > 0) TurnToLoop(atEnd ? loops - 1 : static_cast<int>(elapsed / length_), calls);
  const double time = atEnd ? length_ : std::clamp(elapsed - loop_ * length_, 0.0, length_);
  if (Active()) Show(RunsBackward() ? length_ - time : time, calls);
  if (!Active()) return;
  Call(onUpdate, calls);
  if (!Active()) return;

  const bool wasComplete = std::exchange(complete_, atEnd && calls == Calls::Made);
  if (!complete_ || wasComplete) return;
  playing = false;
  killed = killed || !(keptWhenComplete || nested);
  Call(onComplete, calls);
}

// Going forward, every loop on the way is played to its end, so that none of its calls is lost.
void Timeline::TurnToLoop(int loop, Calls calls) {
  if (loop < loop_) loop_ = loop;
  while (loop_ < loop && Active()) {
    Show(RunsBackward() ? 0 : length_, calls);
    if (loopMode == LoopMode::Restart) Show(0, Calls::Skipped);
    ++loop_;
  }
}

ValueTimeline::ValueTimeline(Tether owner, Pace pace, std::function<float()> begin, std::function<void(float)> show,
                             std::shared_ptr<const void> held)
    : Timeline(owner), speed_(pace.speed), begin_(std::move(begin)), show_(std::move(show)), held_(std::move(held)) {
  length_ = std::max(pace.length.count(), 0.0);
}

void ValueTimeline::Begin() {
  const float distance = begin_ ? begin_() : 1;
  if (speed_ > 0) length_ = distance / speed_;
}

void ValueTimeline::Show(double time, Calls calls) {
  if (!show_) return;
  // With no length, being played means the end and being rewound the start.
  const float instant = calls == Calls::Made ? 1 : 0;
  const float t = length_ > 0 ? static_cast<float>(time / length_) : instant;
  show_(curve ? curve->Evaluate(t) : Eased(ease, t));
}

void SequenceTimeline::Insert(double start, std::shared_ptr<Timeline> inner) {
  if (!inner) return;
  inner->nested = true;
  length_ = std::max(length_, start + inner->TotalLength());
  entries_.insert(std::ranges::upper_bound(entries_, start, {}, &Entry::start), {start, std::move(inner)});
}

// By index and through copies, since a call may add to the sequence.
void SequenceTimeline::Show(double time, Calls calls) {
  const bool forward = time >= std::exchange(shown_, time) && calls == Calls::Made;
  if (forward) {
    for (std::size_t i = 0; i < entries_.size() && Active(); ++i) {
      const Entry entry = entries_[i];
      if (entry.start > time + kRoundingSlack) break;
      entries_[i].reached = true;
      if (entry.inner->Active() && !entry.inner->Complete()) entry.inner->GoTo(time - entry.start, calls);
    }
    return;
  }
  for (std::size_t i = entries_.size(); i-- > 0;) {
    Entry& entry = entries_[i];
    if (!entry.reached || !entry.inner->Active() || time > entry.start + entry.inner->TotalLength()) continue;
    entry.reached = time > entry.start;
    entry.inner->GoTo(std::max(time - entry.start, 0.0), Calls::Skipped);
  }
}

}  // namespace scrapline
