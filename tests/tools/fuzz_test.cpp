// The short form of tools/fuzz/run: each reader meets its example, damaged at random.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/random.h"
#include "engine/scene/world.h"
#include "fuzz/readers.h"
#include "platform/device/device.h"

namespace scrapline {
namespace {

std::string Damaged(std::string input, Random& random) {
  static const std::vector<std::string> kSplinters{"", "-", "\"", "<", "[]", "null", "1e999", "99999999999", "\xff"};
  for (int edits = random.Int(1, 4); edits > 0; --edits) {
    const auto at = static_cast<std::size_t>(random.Int(0, static_cast<int>(input.size())));
    input.replace(at, static_cast<std::size_t>(random.Int(0, 3)), random.Pick(kSplinters));
  }
  return input;
}

TEST(Readers, AcceptTheirExampleAndSurviveItsDamagedForms) {
  const Device device({.simulation = Simulation{}});
  const World world;
  Random random;
  for (const Reader& reader : Readers()) {
    const std::string example = reader.example();
    EXPECT_TRUE(reader.Accepts(example)) << reader.name;
    for (int round = 0; round < 1500; ++round) reader.Accepts(Damaged(example, random));
  }
}

// What the loader refuses, the fuzzer's reader refuses too, so a crash in resolving rows is found.
TEST(Readers, TheGameDataReaderResolvesItsRows) {
  const Device device({.simulation = Simulation{}});
  const World world;
  const Reader& reader = *std::ranges::find(Readers(), "game_data", &Reader::name);
  std::string broken = reader.example();
  const std::string column = R"("unit_idx:int":[")";
  broken.insert(broken.find(column) + column.size(), "999");
  EXPECT_FALSE(reader.Accepts(broken));
}

}  // namespace
}  // namespace scrapline
