/*
 * Puts the same questions to a cache of convex covers and to ConvexCover itself and expects equal
 * answers, on repeats as well as on first requests.
 */
#include "engine/destructible/recent_covers.h"

#include <gtest/gtest.h>

#include "engine/destructible/convex_cover.h"

namespace scrapline {
namespace {

// An L of cells, with a notch that a budget of one piece bridges.
const std::vector<Region> kEll{{{0, 0, 8}, {1, 0, 8}, {2, 0, 2}, {3, 0, 2}, {4, 0, 2}, {5, 0, 2}}};
const std::vector<Region> kBar{{{0, 0, 8}, {1, 0, 8}}};

TEST(RecentCovers, AnswersAsTheCoverDoesForEachMaskBudgetAndTolerance) {
  RecentCovers covers;
  // The third and fourth entries differ from the first in the budget or the tolerance alone, and
  // the last two repeat the first two, so an answer filed under the mask alone would fail.
  const struct {
    const std::vector<Region>& islands;
    std::size_t maxPieces;
    float tolerance;
  } asked[] = {{kEll, 5, 0.5F}, {kBar, 5, 0.5F}, {kEll, 1, 0.5F}, {kEll, 5, 9}, {kEll, 5, 0.5F}, {kBar, 5, 0.5F}};
  for (const auto& ask : asked) {
    EXPECT_EQ(covers.CoverOf(ask.islands, ask.maxPieces, ask.tolerance),
              ConvexCover(ask.islands, ask.maxPieces, ask.tolerance));
  }
  EXPECT_EQ(covers.CoverOf(kEll, 5, 0.5F).size(), 2U);
}

TEST(RecentCovers, StaysRightPastWhatItKeeps) {
  RecentCovers covers;
  std::vector<std::vector<Region>> masks;
  for (int width = 1; width <= static_cast<int>(RecentCovers::kKept) + 8; ++width) {
    masks.push_back({{{0, 0, width}, {1, width / 2, width}, {2, 0, width}}});
  }
  for (int pass = 0; pass < 2; ++pass) {
    for (std::size_t i = 0; i < masks.size(); ++i) {
      EXPECT_EQ(covers.CoverOf(masks[i], 5, 0.1F), ConvexCover(masks[i], 5, 0.1F));
      // The first mask is asked for again after each step, while the list as a whole holds eight
      // masks more than kKept.
      EXPECT_EQ(covers.CoverOf(masks[0], 5, 0.1F), ConvexCover(masks[0], 5, 0.1F));
    }
  }
}

}  // namespace
}  // namespace scrapline
