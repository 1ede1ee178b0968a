#include "engine/scene/world.h"

#include <algorithm>

namespace scrapline {
namespace {

World* current = nullptr;
int worldsMade = 0;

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
    scene_.RunFixedUpdates();
    RunSystems(&FrameSystem::FixedStep);
    scheduler_.Resume(WaitPhase::FixedStep);
  }

  scene_.RunUpdates();
  scheduler_.Resume(WaitPhase::Update);
  RunSystems(&FrameSystem::Update);

  scene_.RunLateUpdates();
  RunSystems(&FrameSystem::LateUpdate);
  scheduler_.Resume(WaitPhase::EndOfFrame);

  scene_.DestroyDoomed();
  scheduler_.LogUnobservedFailures();
}

FrameSystem& World::Add(std::unique_ptr<FrameSystem> system, int order) {
  FrameSystem& added = *systems_.emplace_back(std::move(system));
  runOrder_.insert(std::ranges::upper_bound(runOrder_, order, {}, &OrderedSystem::order), {&added, order});
  return added;
}

// Over a copy, since a step may bring in another system.
void World::RunSystems(void (FrameSystem::*step)()) {
  for (const OrderedSystem& entry : std::vector(runOrder_)) {
    Guarded("the engine", [&] { (entry.system->*step)(); });
  }
}

}  // namespace scrapline
