#include "platform/device/memory.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstddef>
#include <fstream>
#include <memory>

#include "base/sanitizers.h"

namespace scrapline {
namespace {

constexpr std::size_t kMegabyte = 1024 * 1024;

std::size_t ResidentBytes() {
  std::size_t size = 0;
  std::size_t resident = 0;
  std::ifstream("/proc/self/statm") >> size >> resident;
  return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// A large block that is freed in the middle of a scene keeps its pages with the heap, until they are asked back.
TEST(MemoryTest, FreedPagesStayWithTheHeapUntilAskedFor) {
  if (kIsSanitised) GTEST_SKIP() << "the sanitiser's heap is its own";
  KeepFreeMemoryUntilAsked();
  ReturnFreeMemory();
  const std::size_t before = ResidentBytes();
  constexpr std::size_t kBlock = 16 * kMegabyte;
  {
    const auto block = std::make_unique<char[]>(kBlock);  // zeroed, so that every page is taken
    ASSERT_GE(ResidentBytes(), before + kBlock);
  }
  EXPECT_GE(ResidentBytes(), before + kBlock - kMegabyte) << "the pages went back as the block was freed";
  ReturnFreeMemory();
  EXPECT_LT(ResidentBytes(), before + kBlock / 2);
}

}  // namespace
}  // namespace scrapline
