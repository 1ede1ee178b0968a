#include "platform/device/memory.h"

#include <malloc.h>

#include <climits>

namespace scrapline {
namespace {

// The most that the heap may serve itself rather than map on its own: a picture's pixels come and go with the scenes.
constexpr int kLargestHeapBlock = 32 * 1024 * 1024;

}  // namespace

// Setting either of these also stops the heap from moving them by itself.
void KeepFreeMemoryUntilAsked() {
  mallopt(M_TRIM_THRESHOLD, INT_MAX);
  mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
}

void ReturnFreeMemory() { malloc_trim(0); }

}  // namespace scrapline
