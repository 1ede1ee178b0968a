/*
 * Keeps the times and work tallies of each frame and reports them in two ways. EndFrame takes the
 * profile's tallies once per frame, ToJson averages them over all frames, the slowest hundredth
 * and the single worst, and WriteTable lists each frame as it came. ToJson needs at least one
 * recorded frame.
 */
#include "benchmark/work_breakdown.h"

#include <fmt/format.h>
#include <fmt/os.h>

#include <algorithm>
#include <numeric>
#include <span>

namespace scrapline {
namespace {

constexpr std::size_t kSlowestShare = 100;  // one frame in this many

double Spans(const std::vector<WorkTally>& work) {
  return std::accumulate(work.begin(), work.end(), 0.0,
                         [](double sum, const WorkTally& tally) { return sum + tally.milliseconds; });
}

}  // namespace

void WorkBreakdown::EndFrame(double frameMs, double cpuMs, double waitMs) {
  Frame& frame = frames_.emplace_back();
  frame.ms = frameMs;
  frame.cpuMs = cpuMs;
  frame.waitMs = waitMs;
  WorkProfile::Take(frame.work);
}

std::string WorkBreakdown::ToJson() const {
  const std::vector<std::string>& kinds = WorkProfile::Kinds();
  const auto meanWork = [&](std::span<const Frame* const> frames) {
    // One slot more than there are kinds, for the time that no span covers.
    std::vector<double> ms(kinds.size() + 1);
    for (const Frame* frame : frames) {
      for (std::size_t kind = 0; kind < frame->work.size(); ++kind) ms[kind] += frame->work[kind].milliseconds;
      // A frame of 10 ms with spans of 7 ms adds 3 ms here. Should the spans add up to more than
      // the frame, it adds 0 rather than a negative time.
      ms.back() += std::max(0.0, frame->ms - Spans(frame->work));
    }
    std::string json;
    for (std::size_t kind = 0; kind < ms.size(); ++kind) {
      json += fmt::format(R"({}"{}": {:.3f})", kind == 0 ? "" : ", ", kind < kinds.size() ? kinds[kind] : "other",
                          ms[kind] / static_cast<double>(frames.size()));
    }
    return json;
  };

  std::vector<const Frame*> byTime;
  for (const Frame& frame : frames_) byTime.push_back(&frame);
  // Sorts pointers, so the frames themselves stay in playing order for WriteTable. Equal times
  // keep that order too.
  std::ranges::stable_sort(byTime, std::greater{}, &Frame::ms);
  // With 3600 frames these are the first 36; with fewer than 100 it is still one.
  const std::span<const Frame* const> slowest(byTime.data(), std::max<std::size_t>(1, byTime.size() / kSlowestShare));

  std::string busy;
  for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
    // Counts the frames in which the kind ran at all, however short its time. A frame's tallies
    // may cover fewer kinds than the list, hence the bounds check.
    const auto count = std::ranges::count_if(
        slowest, [kind](const Frame* frame) { return kind < frame->work.size() && frame->work[kind].spans > 0; });
    busy += fmt::format(R"({}"{}": {})", kind == 0 ? "" : ", ", kinds[kind], count);
  }
  const Frame& worst = *byTime.front();
  // A span of one lets the worst frame go through the same averaging.
  const std::span<const Frame* const> alone(&byTime.front(), 1);
  const auto mean = [&slowest](double Frame::*ms) {
    return std::accumulate(slowest.begin(), slowest.end(), 0.0,
                           [ms](double sum, const Frame* frame) { return sum + frame->*ms; }) /
           static_cast<double>(slowest.size());
  };
  // Returns members without enclosing braces, for the caller to place inside its own object.
  return fmt::format(
      R"("work_ms": {{{}}}, "slowest_1pct": {{"frames": {}, "frame_mean_ms": {:.3f}, "frame_cpu_mean_ms": {:.3f}, )"
      R"("work_ms": {{{}}}, "frames_with": {{{}}}}}, )"
      R"("slowest": {{"frame_ms": {:.3f}, "frame_cpu_ms": {:.3f}, "work_ms": {{{}}}}})",
      meanWork(byTime), slowest.size(), mean(&Frame::ms), mean(&Frame::cpuMs), meanWork(slowest), busy, worst.ms,
      worst.cpuMs, meanWork(alone));
}

void WorkBreakdown::WriteTable(const std::string& path) const {
  auto file = fmt::output_file(path);
  file.print("frame_ms\tcpu_ms\tworker_wait_ms");
  for (const std::string& kind : WorkProfile::Kinds()) file.print("\t{}", kind);
  file.print("\n");
  for (const Frame& frame : frames_) {
    file.print("{:.3f}\t{:.3f}\t{:.3f}", frame.ms, frame.cpuMs, frame.waitMs);
    for (std::size_t kind = 0; kind < WorkProfile::Kinds().size(); ++kind) {
      // Kinds that a frame has no tally for print as 0, which keeps the columns aligned with the
      // header.
      file.print("\t{:.3f}", kind < frame.work.size() ? frame.work[kind].milliseconds : 0);
    }
    file.print("\n");
  }
}

}  // namespace scrapline
