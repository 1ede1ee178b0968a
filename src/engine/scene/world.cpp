#include "engine/scene/world.h"

#include <algorithm>
#include <utility>

#include "base/work_profile.h"

namespace scrapline {
namespace {

const WorkKind kFixedUpdateWork("fixed updates");
const WorkKind kUpdateWork("updates");
const WorkKind kTaskWork("tasks");
const WorkKind kSystemWork("tweens and layout");
const WorkKind kDestroyWork("destruction");

World* current = nullptr;
int worldsMade = 0;

template <class Work>
void Timed(const WorkKind& kind, Work work) {
  const WorkSpan span(kind);
  work();
}

}  // namespace

World::World(Options options) : workers_(options.lockstepWorkers), serial_(++worldsMade) {
  current = this;
  Time::Reset();
}

World::~World() {
  workers_.WaitUntilIdle();
  scheduler_.CancelAll();
  scene_.DestroyEverything();
  scheduler_.CancelAll();
  scheduler_.LogUnobservedFailures();
  workers_.WaitUntilIdle();
  // Newest first: a system may rely on those that it asked for while it was made.
  while (!systems_.empty()) systems_.pop_back();
  current = nullptr;
}

World& World::Current() {
  if (!current) throw std::logic_error("there is no world");
  return *current;
}

bool World::Exists() { return current != nullptr; }

void World::Step(Seconds elapsed) {
  Time::BeginFrame(elapsed);
  workers_.BeginFrame();
  Guarded("loading a scene", [this] { scene_.AdvanceLoad(); });
  scene_.StartNewComponents();

  input_.BeginFrame();
  RunSystems(&FrameSystem::BeginFrame);

  while (Time::NextFixedStep()) {
    Timed(kFixedUpdateWork, [this] { scene_.RunFixedUpdates(); });
    RunSystems(&FrameSystem::FixedStep);
    Timed(kTaskWork, [this] { scheduler_.Resume(WaitPhase::FixedStep); });
  }

  Timed(kUpdateWork, [this] { scene_.RunUpdates(); });
  Timed(kTaskWork, [this] { scheduler_.Resume(WaitPhase::Update); });
  Timed(kSystemWork, [this] { RunSystems(&FrameSystem::Update); });

  Timed(kUpdateWork, [this] { scene_.RunLateUpdates(); });
  Timed(kSystemWork, [this] { RunSystems(&FrameSystem::LateUpdate); });
  Timed(kTaskWork, [this] { scheduler_.Resume(WaitPhase::EndOfFrame); });

  Timed(kDestroyWork, [this] { scene_.DestroyDoomed(); });
  scheduler_.LogUnobservedFailures();
}

FrameSystem& World::Add(std::unique_ptr<FrameSystem> system, int order) {
  FrameSystem& added = *systems_.emplace_back(std::move(system));
  runOrder_.insert(std::ranges::upper_bound(runOrder_, order, {}, &OrderedSystem::order), {&added, order});
  return added;
}

// Over a copy, since a step may bring in another system. The copy keeps its room from one pass to the next; a pass
// inside a pass makes a room of its own.
void World::RunSystems(void (FrameSystem::*step)()) {
  std::vector<OrderedSystem> pass = std::exchange(spareRunOrder_, {});
  pass.assign(runOrder_.begin(), runOrder_.end());
  for (const OrderedSystem& entry : pass) {
    Guarded("the engine", [&] { (entry.system->*step)(); });
  }
  spareRunOrder_ = std::move(pass);
}

}  // namespace scrapline
