// Counts the allocations of each frame. This program replaces the global operator new with one that counts its calls
// on each thread before it takes the memory from malloc; the game's own libraries are left as they are. Under
// ThreadSanitizer, which has an operator new of its own, nothing is counted and the JSON says null.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace scrapline {

class AllocationCount {
 public:
  // Calls of operator new, of any form, that this thread has made so far.
  static std::uint64_t OnThisThread();

  // Room for that many frames, so that counting them allocates nothing in between.
  explicit AllocationCount(std::size_t frames) { frames_.reserve(frames); }

  // Around one frame: what this thread allocates in between counts for it.
  void StartFrame() { start_ = OnThisThread(); }
  void EndFrame() { frames_.push_back(OnThisThread() - start_); }

  // JSON members: the allocations of a mean frame and of the most in one, over all frames and over the slowest 1 % of
  // them by `frameMs`, which holds each frame's milliseconds in the same order.
  std::string ToJson(const std::vector<double>& frameMs) const;

 private:
  std::uint64_t start_ = 0;
  std::vector<std::uint64_t> frames_;
};

}  // namespace scrapline
