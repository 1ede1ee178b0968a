// The inside of a tween: something that can be shown at any point of its time, forward or back.
#pragma once

#include <vector>

#include "engine/tween/tween.h"

namespace scrapline {

class Timeline {
 public:
  // Skipped moves the values without running the user's actions, and leaves a timeline that has
  // not begun as it is, but for its position.
  enum class Calls { Made, Skipped };

  explicit Timeline(Tether owner) : owner(owner) {}
  virtual ~Timeline() = default;
  Timeline(const Timeline&) = delete;
  Timeline& operator=(const Timeline&) = delete;

  bool Active() const { return !killed && !owner.Broken(); }
  bool Complete() const { return complete_; }
  double Position() const { return position_; }
  // With its delay and loops; infinite when it loops for ever.
  double TotalLength() const;

  void GoTo(double position, Calls calls);

  Tether owner;
  std::string id;
  Timing timing = Timing::Game;
  Ease ease = Ease::OutQuad;
  std::optional<Curve> curve;
  double delay = 0;
  int loops = 1;
  LoopMode loopMode = LoopMode::Restart;
  std::function<void()> onStart;
  std::function<void()> onUpdate;
  std::function<void()> onComplete;
  bool playing = true;
  bool keptWhenComplete = false;
  // Set by Insert. From then on the sequence moves it and the frame loop passes it by. Completing
  // does not kill it, so a looping sequence can play it again.
  bool nested = false;
  bool killed = false;

 protected:
  double length_ = 0;  // of one loop

 private:
  virtual void Begin() {}
  virtual void Show(double time, Calls calls) = 0;

  void TurnToLoop(int loop, Calls calls);
  // Loops count from 0, so with Yoyo the loops 1, 3 and so on run from the end to the start.
  bool RunsBackward() const { return loopMode == LoopMode::Yoyo && loop_ % 2 == 1; }

  double position_ = 0;
  int loop_ = 0;
  // Stays set through a rewind, so onStart and Begin run once however often the timeline is
  // restarted.
  bool begun_ = false;
  bool complete_ = false;
};

class ValueTimeline final : public Timeline {
 public:
  // `held` is what the two calls refer to, if anything.
  ValueTimeline(Tether owner, Pace pace, std::function<float()> begin, std::function<void(float)> show,
                std::shared_ptr<const void> held = nullptr);

 private:
  void Begin() override;
  void Show(double time, Calls calls) override;

  float speed_;
  std::function<float()> begin_;
  std::function<void(float)> show_;
  std::shared_ptr<const void> held_;
};

class SequenceTimeline final : public Timeline {
 public:
  using Timeline::Timeline;

  void Insert(double start, std::shared_ptr<Timeline> inner);
  // Insert and Extend can move the end without touching lastAppended_, so a later Join still
  // starts with the last appended one.
  void Append(std::shared_ptr<Timeline> inner) { Insert(lastAppended_ = length_, std::move(inner)); }
  void Join(std::shared_ptr<Timeline> inner) { Insert(lastAppended_, std::move(inner)); }
  void Extend(double length) { length_ += length; }

 private:
  struct Entry {
    double start;
    std::shared_ptr<Timeline> inner;
    // Set as the forward pass gets to the entry, so that going back rewinds only what has been
    // played.
    bool reached = false;
  };

  void Show(double time, Calls calls) override;

  std::vector<Entry> entries_;
  double lastAppended_ = 0;
  double shown_ = 0;
};

}  // namespace scrapline
