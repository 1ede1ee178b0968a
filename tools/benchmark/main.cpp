/*
 * Measures how long the game's main thread takes for each of 3600 frames and prints the figures as
 * one line of JSON. The command line sets the number of objects and an optional table path, then
 * Measure builds the game and the busy belt and runs the frames. Each frame is timed by the wall
 * clock and by the thread's CPU clock, and its allocations and kinds of work are collected beside
 * them. Nothing is printed until all frames are done and the error log has been checked.
 */
#include <fmt/core.h>

#include <algorithm>
#include <ctime>
#include <numeric>

#include "app/command_line.h"
#include "base/text.h"
#include "benchmark/allocation_count.h"
#include "benchmark/busy_belt.h"
#include "benchmark/work_breakdown.h"
#include "engine/drawing/draw_list.h"
#include "engine/drawing/world_picture.h"
#include "engine/physics/physics.h"
#include "engine/tasks/workers.h"
#include "playtest/error_log.h"

namespace scrapline {
namespace {

// One minute of play at 60 frames a second.
constexpr int kFrames = 60 * 60;
using Milliseconds = std::chrono::duration<double, std::milli>;
const WorkKind kDrawWork("draw list");

// Unlike the wall clock, this stands still while a busy machine runs another process.
Milliseconds ThreadTime() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

double Mean(const std::vector<double>& values) {
  return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

// Sorts a copy, because the caller's list has to stay in frame order for the other reports. Of
// 3600 values it returns the one at index 3564, which leaves 35 above it.
double Percentile99(std::vector<double> values) {
  std::ranges::sort(values);
  return values.at(values.size() * 99 / 100);
}

void Measure(int objects, const std::string& tablePath) {
  const ErrorLog errors;
  Application game({.simulation = Simulation{}});
  BusyBelt belt(game, objects);
  DrawList picture;
  // One picture is drawn ahead of the measurement, so whatever the list allocates on first use is
  // not charged to the first frame.
  DrawWorld(picture);

  WorkBreakdown breakdown;
  AllocationCount allocations(kFrames);
  std::vector<double> frames;
  std::vector<double> cpuFrames;
  std::vector<double> waits;
  // The waits are stored while allocations are being counted, so a list that grew there would add
  // to the frame's count.
  for (std::vector<double>* figures : {&frames, &cpuFrames, &waits}) figures->reserve(kFrames);
  int drawCalls = 0;
  double objectFrames = 0;
  // The solver's time is a running total. Subtracting this start value leaves out the filling of
  // the belt.
  const Seconds solverBefore = Physics::SolverTime();
  while (frames.size() < kFrames) {
    const Milliseconds cpuStart = ThreadTime();
    const auto start = std::chrono::steady_clock::now();
    allocations.StartFrame();
    // The simulation runs its workers in lockstep, so that each run plays the same: a frame starts only once the jobs
    // of the one before are done, such as the minute's save to the disk. The game does not wait for them, so the time
    // spent blocked here is left out of the frame; what the main thread does for those jobs meanwhile is not.
    const Milliseconds waited = Workers::Current().WaitUntilIdle();
    waits.push_back(waited.count());
    belt.Frame();
    {
      // The braces close this span before the breakdown takes the frame's tallies.
      const WorkSpan span(kDrawWork);
      DrawWorld(picture);
    }
    // Ends the count before the breakdown stores its frame, whose growing list would otherwise be
    // counted too.
    allocations.EndFrame();
    // The wait is subtracted from the wall time only. The CPU time still holds whatever this
    // thread did while it waited.
    frames.push_back((Milliseconds(std::chrono::steady_clock::now() - start) - waited).count());
    cpuFrames.push_back((ThreadTime() - cpuStart).count());
    breakdown.EndFrame(frames.back(), cpuFrames.back(), waits.back());
    // Draw calls are reported as the highest of any frame, while the objects are summed up for a
    // mean.
    drawCalls = std::max(drawCalls, picture.DrawCalls());
    objectFrames += belt.ObjectCount();
  }
  errors.RequireNoneUnexpected();

  const double frameMean = Mean(frames);
  const double physicsMean = Milliseconds(Physics::SolverTime() - solverBefore).count() / kFrames;
  // Doubled braces print as single ones. The last two placeholders take ready-made members without
  // braces around them, so both ToJson results must stay bare lists of members.
  fmt::print(R"({{"objects": {}, "objects_mean": {:.1f}, "frame_mean_ms": {:.3f}, "frame_p99_ms": {:.3f}, )"
             R"("frame_max_ms": {:.3f}, "frame_cpu_p99_ms": {:.3f}, "frame_cpu_max_ms": {:.3f}, )"
             R"("physics_mean_ms": {:.3f}, "frame_over_physics": {:.2f}, "p99_over_physics": {:.2f}, )"
             R"("draw_calls": {}, "worker_wait_ms": {{"mean": {:.3f}, "max": {:.3f}}}, {}, {}}})"
             "\n",
             objects, objectFrames / kFrames, frameMean, Percentile99(frames), std::ranges::max(frames),
             Percentile99(cpuFrames), std::ranges::max(cpuFrames), physicsMean, frameMean / physicsMean,
             Percentile99(frames) / physicsMean, drawCalls, Mean(waits), std::ranges::max(waits),
             allocations.ToJson(frames), breakdown.ToJson());
  // The path is empty unless --frames was given.
  if (!tablePath.empty()) breakdown.WriteTable(tablePath);
}

}  // namespace
}  // namespace scrapline

int main(int argc, char** argv) {
  using namespace scrapline;
  int objects = 60;
  std::string tablePath;
  CommandLine commandLine("benchmark",
                          "[options]\n\nMeasures a frame's own work (logic, physics and the draw list, without the "
                          "rasteriser) over 60 s of\na full belt with every gear at work. Prints one line of JSON.");
  commandLine.AddOption("--objects", "N", "the objects that the belt is kept at (default 60)",
                        [&](const std::string& text) {
                          // Text that is no number becomes 0 and so meets the same error as a
                          // count below 1.
                          objects = ParseNumber<int>(text).value_or(0);
                          if (objects < 1) throw UsageError(text + " is not a number of objects");
                        });
  commandLine.AddOption("--frames", "FILE", "also writes each frame's milliseconds, and each kind of work's, to FILE",
                        [&](const std::string& text) { tablePath = text; });
  return commandLine.Run(argc, argv, [&](const std::vector<std::string>& operands) {
    if (!operands.empty()) throw UsageError("unexpected argument " + operands.front() + " (see --help)");
    Measure(objects, tablePath);
  });
}
