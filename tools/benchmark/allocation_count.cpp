#include "benchmark/allocation_count.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <numeric>
#include <span>

// ThreadSanitizer's runtime defines the global operator new itself, and a second one cannot be linked beside it: there,
// nothing is counted.
#if defined(__SANITIZE_THREAD__)
#define SCRAPLINE_COUNTS_ALLOCATIONS 0
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define SCRAPLINE_COUNTS_ALLOCATIONS 0
#endif
#endif
#ifndef SCRAPLINE_COUNTS_ALLOCATIONS
#define SCRAPLINE_COUNTS_ALLOCATIONS 1
#endif

namespace {

constexpr bool kCountsAllocations = SCRAPLINE_COUNTS_ALLOCATIONS;

// Trivial, so that taking it allocates nothing itself.
thread_local std::uint64_t allocations = 0;

[[maybe_unused]] void* Allocate(std::size_t size, std::size_t alignment) {
  ++allocations;
  const std::size_t bytes = std::max<std::size_t>(size, 1);
  void* memory = alignment <= alignof(std::max_align_t)
                     ? std::malloc(bytes)
                     : std::aligned_alloc(alignment, (bytes + alignment - 1) / alignment * alignment);
  if (!memory) throw std::bad_alloc();
  return memory;
}

}  // namespace

#if SCRAPLINE_COUNTS_ALLOCATIONS
// The array and no-throw forms of the standard library call these two.
void* operator new(std::size_t size) { return Allocate(size, alignof(std::max_align_t)); }
void* operator new(std::size_t size, std::align_val_t alignment) {
  return Allocate(size, static_cast<std::size_t>(alignment));
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
#endif

namespace scrapline {
namespace {

constexpr std::size_t kSlowestShare = 100;  // one frame in this many, as in the work breakdown

std::string Summary(const char* name, std::span<const std::uint64_t> counts) {
  const double sum = std::accumulate(counts.begin(), counts.end(), 0.0);
  return fmt::format(R"("{}": {{"mean": {:.1f}, "max": {}}})", name, sum / static_cast<double>(counts.size()),
                     std::ranges::max(counts));
}

}  // namespace

std::uint64_t AllocationCount::OnThisThread() { return allocations; }

std::string AllocationCount::ToJson(const std::vector<double>& frameMs) const {
  if (!kCountsAllocations) return R"("allocations": null, "slowest_1pct_allocations": null)";
  std::vector<std::size_t> byTime(frames_.size());
  std::iota(byTime.begin(), byTime.end(), std::size_t{0});
  std::ranges::stable_sort(byTime, std::greater{}, [&frameMs](std::size_t frame) { return frameMs.at(frame); });
  std::vector<std::uint64_t> slowest;
  for (std::size_t i = 0; i < std::max<std::size_t>(1, byTime.size() / kSlowestShare); ++i) {
    slowest.push_back(frames_.at(byTime[i]));
  }
  return Summary("allocations", frames_) + ", " + Summary("slowest_1pct_allocations", slowest);
}

}  // namespace scrapline
