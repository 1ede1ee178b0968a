#include "base/work_profile.h"

#include <gtest/gtest.h>

namespace scrapline {
namespace {

const WorkKind kOuter("test outer");
const WorkKind kInner("test inner");

class WorkProfileTest : public testing::Test {
 protected:
  void SetUp() override { WorkProfile::SetEnabled(true); }
  void TearDown() override { WorkProfile::SetEnabled(false); }

  static WorkTally TallyOf(const std::vector<WorkTally>& tallies, const WorkKind& kind) {
    return kind.Index() < tallies.size() ? tallies[kind.Index()] : WorkTally{};
  }
};

TEST_F(WorkProfileTest, KindsOfOneNameAreOne) {
  const WorkKind again("test outer");
  EXPECT_EQ(again.Index(), kOuter.Index());
  EXPECT_NE(kInner.Index(), kOuter.Index());
  EXPECT_EQ(WorkProfile::Kinds().at(kOuter.Index()), "test outer");
}

// What is inside a span counts for its own kind only, and taking the tallies starts them again.
TEST_F(WorkProfileTest, NestedSpansAreCountedOnceEach) {
  {
    const WorkSpan outer(kOuter);
    for (int i = 0; i < 3; ++i) const WorkSpan inner(kInner);
  }
  std::vector<WorkTally> tallies;
  WorkProfile::Take(tallies);
  EXPECT_EQ(TallyOf(tallies, kOuter).spans, 1);
  EXPECT_EQ(TallyOf(tallies, kInner).spans, 3);

  WorkProfile::Take(tallies);
  EXPECT_EQ(TallyOf(tallies, kOuter).spans, 0);
  EXPECT_EQ(TallyOf(tallies, kInner).milliseconds, 0);
}

// Another clock's account of a span's parts moves that time from the span to the parts' kind.
TEST_F(WorkProfileTest, AttributedTimeIsTakenFromTheOpenSpan) {
  constexpr double kAnHour = 3'600'000;
  WorkProfile::Attribute(kInner, 5);  // with no span open, there is nothing to take it from
  {
    const WorkSpan outer(kOuter);
    WorkProfile::Attribute(kInner, kAnHour);
  }
  std::vector<WorkTally> tallies;
  WorkProfile::Take(tallies);
  EXPECT_EQ(TallyOf(tallies, kInner).milliseconds, kAnHour);
  EXPECT_EQ(TallyOf(tallies, kInner).spans, 1);
  EXPECT_EQ(TallyOf(tallies, kOuter).milliseconds, 0);  // it was open for less than that
  EXPECT_EQ(TallyOf(tallies, kOuter).spans, 1);
}

TEST_F(WorkProfileTest, CountsNothingWhileOff) {
  WorkProfile::SetEnabled(false);
  { const WorkSpan span(kOuter); }
  // A span that was open when the profile was switched on is left out, and does not upset the ones inside it.
  {
    const WorkSpan early(kOuter);
    WorkProfile::SetEnabled(true);
    const WorkSpan late(kInner);
  }
  std::vector<WorkTally> tallies;
  WorkProfile::Take(tallies);
  EXPECT_EQ(TallyOf(tallies, kOuter).spans, 0);
  EXPECT_EQ(TallyOf(tallies, kInner).spans, 1);
}

}  // namespace
}  // namespace scrapline
