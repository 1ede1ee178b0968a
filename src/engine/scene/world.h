// Everything that lives from frame to frame. There is one world at a time; a test makes its own.
//
// One frame, in order:
//   1. the clocks advance; actions posted to the main thread run; a scene that is due takes over
//   2. input arrives, and the systems' BeginFrame delivers it
//   3. for each 1/60 s of game time: FixedUpdate, the systems' FixedStep (physics, contacts), tasks waiting for it
//   4. Update, then waiting tasks and timers, then the systems' Update (tweens)
//   5. LateUpdate (animators), the systems' LateUpdate (layout), tasks waiting for the end of the frame
//   6. destruction
// New components Start before the next of the three update steps, and then update in the order they started in.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "engine/tasks/scheduler.h"
#include "engine/tasks/signal.h"
#include "engine/tasks/time.h"
#include "engine/tasks/workers.h"

namespace scrapline {

// A part of the engine with state of its own, such as physics. It is made on first use and outlives every object.
class FrameSystem {
 public:
  // Within a step, systems run from the lowest order up. A subclass hides this to choose its own.
  static constexpr int kOrder = 0;

  FrameSystem() = default;
  virtual ~FrameSystem() = default;
  FrameSystem(const FrameSystem&) = delete;
  FrameSystem& operator=(const FrameSystem&) = delete;

  virtual void BeginFrame() {}
  virtual void FixedStep() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
};

class World {
 public:
  struct Options {
    // Whether each frame waits for the worker jobs of the one before, which makes a run repeatable.
    bool lockstepWorkers;
  };

  explicit World(Options options = {.lockstepWorkers = true});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static bool Exists();

  // Runs one frame.
  void Step(Seconds elapsed = Seconds(1.0 / 60));
  // Lets real time alone pass, with no frame: the app is in the background.
  void Idle(Seconds elapsed) { Time::state_.realNow += elapsed.count(); }

  template <class T>
  static T& System() {
    static Cached<T> cached;
    World& world = Current();
    if (cached.world != world.serial_) {
      // Made before the cache is marked, since its constructor may ask for other systems.
      auto& system = static_cast<T&>(world.Add(std::make_unique<T>(), T::kOrder));
      cached = {&system, world.serial_};
    }
    return *cached.system;
  }

  // The application raises these: true on going to the background and false on returning; and just before it quits.
  Signal<bool> applicationPaused;
  Signal<> applicationQuitting;

 private:
  friend class Input;

  template <class T>
  struct Cached {
    T* system = nullptr;
    int world = 0;
  };

  struct OrderedSystem {
    FrameSystem* system;
    int order;
  };

  FrameSystem& Add(std::unique_ptr<FrameSystem> system, int order);
  void RunSystems(void (FrameSystem::*step)());

  Scheduler scheduler_;
  Workers workers_;
  Scene scene_;
  Input input_;
  std::vector<std::unique_ptr<FrameSystem>> systems_;  // as they were made
  std::vector<OrderedSystem> runOrder_;
  std::vector<OrderedSystem> spareRunOrder_;
  int serial_;
};

}  // namespace scrapline
