#pragma once

#include <span>
#include <string>
#include <vector>

#include "base/work_profile.h"

namespace scrapline {

// Gathers each frame's tallies of work, and says where the time of all frames and of the slowest went.
class WorkBreakdown {
 public:
  WorkBreakdown() { WorkProfile::SetEnabled(true); }
  ~WorkBreakdown() { WorkProfile::SetEnabled(false); }
  WorkBreakdown(const WorkBreakdown&) = delete;
  WorkBreakdown& operator=(const WorkBreakdown&) = delete;

  // Takes the work done since the last call as one frame that took `frameMs`, of which the thread ran `cpuMs`, after
  // waiting `waitMs` for the workers.
  void EndFrame(double frameMs, double cpuMs, double waitMs);

  // JSON members for all frames and for the slowest 1 %: the milliseconds that each kind of work took in a mean frame,
  // "other" being what no span covered (the time that the thread waited for the processor among it); and for the
  // slowest, in how many of them each kind was at work.
  std::string ToJson() const;

  // A table of every frame, a line each: its milliseconds, those of the thread, those of the wait, then each kind's.
  void WriteTable(const std::string& path) const;

 private:
  struct Frame {
    double ms = 0;
    double cpuMs = 0;
    double waitMs = 0;
    std::vector<WorkTally> work;
  };

  std::vector<Frame> frames_;
};

}  // namespace scrapline
