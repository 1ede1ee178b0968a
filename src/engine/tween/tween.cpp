/*
 * Advances the running timelines from one list and carries out what is asked of them through Tween
 * and Sequence. Launch puts each new timeline in the list of TweenSystem, which moves it on by the
 * delta of its own clock until it is no longer active. The handles share the timeline with that
 * list, and their changes pass through WhileActive, which ignores an empty or ended one. Once
 * added to a sequence, a timeline leaves the list and is moved by the sequence alone.
 */
#include "engine/tween/tween.h"

#include "engine/scene/world.h"
#include "engine/tween/timeline.h"

namespace scrapline {
namespace {

using Calls = Timeline::Calls;

class TweenSystem final : public FrameSystem {
 public:
  // Ahead of physics, which then carries along what a tween has moved.
  static constexpr int kOrder = -20;

  void FixedStep() override { Advance(true); }
  void Update() override { Advance(false); }

  std::vector<std::shared_ptr<Timeline>> timelines;

 private:
  // A tween made by another's call begins in the next frame.
  void Advance(bool physicsStep) {
    // The actions run below may launch tweens and so grow the list. An index survives that where
    // an iterator would not, and the count taken beforehand leaves the newcomers out. Entries are
    // erased only after the loop.
    for (std::size_t i = 0, count = timelines.size(); i < count; ++i) {
      Timeline& timeline = *timelines[i];
      if (timeline.nested || !timeline.playing || !timeline.Active()) continue;
      const float delta = Time::Delta(timeline.timing);
      // Physics timelines move in the fixed step and the others in the update, so none is advanced
      // by both. While its clock stands still a timeline is passed over, and onUpdate stays
      // silent.
      if ((timeline.timing == Timing::Physics) != physicsStep || delta == 0) continue;
      try {
        timeline.GoTo(timeline.Position() + delta, Calls::Made);
      } catch (...) {
        // What throws once would likely throw in every frame, so this timeline ends here while the
        // rest go on.
        timeline.killed = true;
        LogCurrentException("a tween");
      }
    }
    // A nested timeline lives on in the entry of its sequence. One that is kept after completing
    // is still active, so it stays listed until it is killed or its owner is gone.
    std::erase_if(timelines, [](const auto& timeline) { return timeline->nested || !timeline->Active(); });
  }
};

std::shared_ptr<Timeline> Launch(std::shared_ptr<Timeline> timeline) {
  return World::System<TweenSystem>().timelines.emplace_back(std::move(timeline));
}

// Holds on to the timeline, since the change may run a call that overwrites the Tween it came from.
template <class Change>
Tween WhileActive(std::shared_ptr<Timeline> timeline, Change change) {
  if (timeline && timeline->Active()) change(*timeline);
  return Tween(std::move(timeline));
}

template <class Change>
void WhileBuilding(const std::shared_ptr<Timeline>& timeline, Change change) {
  // The cast holds because a Sequence gets its timeline only from its constructor, which makes a
  // SequenceTimeline.
  WhileActive(timeline, [&](Timeline& sequence) { change(static_cast<SequenceTimeline&>(sequence)); });
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
  return WhileActive(timeline_, [&](Timeline& t) { t.ease = ease; });
}

Tween Tween::SetEase(Curve curve) const {
  return WhileActive(timeline_, [&](Timeline& t) { t.curve = std::move(curve); });
}

Tween Tween::SetDelay(Seconds delay) const {
  return WhileActive(timeline_, [&](Timeline& t) { t.delay = delay.count(); });
}

Tween Tween::SetLoops(int count, LoopMode mode) const {
  return WhileActive(timeline_, [&](Timeline& t) {
    // Any negative count means for ever, and 0 becomes 1: -5 gives kLoopForever, 0 gives 1 and 3
    // stays 3.
    t.loops = count < 0 ? kLoopForever : std::max(count, 1);
    t.loopMode = mode;
  });
}

Tween Tween::SetTiming(Timing timing) const {
  return WhileActive(timeline_, [&](Timeline& t) { t.timing = timing; });
}

Tween Tween::SetId(std::string id) const {
  return WhileActive(timeline_, [&](Timeline& t) { t.id = std::move(id); });
}

Tween Tween::KeepWhenComplete() const {
  return WhileActive(timeline_, [](Timeline& t) { t.keptWhenComplete = true; });
}

Tween Tween::OnStart(std::function<void()> action) const {
  return WhileActive(timeline_, [&](Timeline& t) { t.onStart = std::move(action); });
}

Tween Tween::OnUpdate(std::function<void()> action) const {
  return WhileActive(timeline_, [&](Timeline& t) { t.onUpdate = std::move(action); });
}

Tween Tween::OnComplete(std::function<void()> action) const {
  return WhileActive(timeline_, [&](Timeline& t) { t.onComplete = std::move(action); });
}

bool Tween::IsActive() const { return timeline_ && timeline_->Active(); }
bool Tween::IsPlaying() const { return IsActive() && timeline_->playing; }
// Does not ask whether it is active: a tween that is not kept is killed as it completes, and must
// still answer true.
bool Tween::IsComplete() const { return timeline_ && timeline_->Complete(); }
std::string Tween::Id() const { return timeline_ ? timeline_->id : std::string(); }

void Tween::Play() const {
  // A completed tween stays stopped, as it has nothing left to play. Restart gets past this by
  // rewinding first, which clears the completion.
  WhileActive(timeline_, [](Timeline& t) { t.playing = !t.Complete(); });
}

void Tween::Pause() const {
  WhileActive(timeline_, [](Timeline& t) { t.playing = false; });
}

void Tween::Rewind() const {
  WhileActive(timeline_, [](Timeline& t) {
    // If it has begun, this shows the start again and clears the completion. Before that it only
    // resets the position, so that the delay counts anew.
    t.GoTo(0, Calls::Skipped);
    t.playing = false;
  });
}

void Tween::Restart() const {
  Rewind();
  Play();
}

void Tween::Complete() const {
  WhileActive(timeline_, [](Timeline& t) {
    // In seconds. With a delay of 0.5 and 3 loops of 2 s the total is 6.5, so GoTo finds itself at
    // the end, plays out the loops before the last and shows the last at 2 s.
    constexpr double kBeyondAnyEnd = 1e9;
    if (t.loops != kLoopForever) t.GoTo(kBeyondAnyEnd, Calls::Made);
  });
}

void Tween::Kill() const {
  WhileActive(timeline_, [](Timeline& t) { t.killed = true; });
}

WaitUntil Tween::operator co_await() const {
  // The copy keeps the timeline alive during the wait. Completion is asked for too, since a kept
  // tween remains active after it.
  return WaitUntil([tween = *this] { return !tween.IsActive() || tween.IsComplete(); });
}

Sequence::Sequence(Tether owner) : Tween(Launch(std::make_shared<SequenceTimeline>(owner))) {}

Sequence Sequence::Append(const Tween& tween) const {
  WhileBuilding(timeline_, [&](SequenceTimeline& s) { s.Append(tween.timeline_); });
  return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
  WhileBuilding(timeline_, [&](SequenceTimeline& s) { s.Join(tween.timeline_); });
  return *this;
}

Sequence Sequence::Insert(Seconds at, const Tween& tween) const {
  WhileBuilding(timeline_, [&](SequenceTimeline& s) { s.Insert(at.count(), tween.timeline_); });
  return *this;
}

Sequence Sequence::AppendInterval(Seconds length) const {
  WhileBuilding(timeline_, [&](SequenceTimeline& s) { s.Extend(length.count()); });
  return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> action) const {
  // The call has no owner of its own: made outside a live sequence, it would run by itself.
  if (!IsActive()) return *this;
  // With no length it completes as soon as the sequence reaches it, which makes the call. Being
  // nested it survives that, and once rewound it can call again in the next loop.
  return Append(TweenProgress({}, 0s, {}, {}).OnComplete(std::move(action)));
}

void KillTweens(const Owner& owner) {
  for (const auto& timeline : World::System<TweenSystem>().timelines) {
    // Nested ones are left to their sequence. Killing only sets a mark and the list stays as it
    // is, so a tween's own action may call this during the advance.
    if (!timeline->nested && timeline->owner.TiedTo(owner)) timeline->killed = true;
  }
}

bool IsTweening(const Owner& owner) {
  return std::ranges::any_of(World::System<TweenSystem>().timelines, [&](const auto& timeline) {
    return timeline->Active() && timeline->playing && timeline->owner.TiedTo(owner);
  });
}

Tween TweenProgress(Tether owner, Pace pace, std::function<float()> begin, std::function<void(float)> show) {
  return detail::TweenProgress(nullptr, owner, pace, std::move(begin), std::move(show));
}

Tween detail::TweenProgress(std::shared_ptr<const void> held, Tether owner, Pace pace, std::function<float()> begin,
                            std::function<void(float)> show) {
  return Tween(
      Launch(std::make_shared<ValueTimeline>(owner, pace, std::move(begin), std::move(show), std::move(held))));
}

}  // namespace scrapline
