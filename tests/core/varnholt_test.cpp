/*
 * Checks the in-house library: tables loaded from a JSON asset, shortened money texts, random
 * draws, plane geometry, timestamps and deep copies. Only the table test needs a sequence:
 * register the types, ask for the instance, step the frames, then read. The other tests call
 * static helpers with values whose results can be worked out by hand.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/varnholt/enumerable_extension.h"
#include "core/varnholt/tables.h"
#include "core/varnholt/vh_utility.h"
#include "support/game_test.h"
#include "support/time_zone.h"

namespace scrapline::Varnholt {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// The names of these two types are also the "type" texts in the JSON below, by which the loader
// finds them.
struct NameTable : TableOf<std::string, int> {};
struct GridTable : TableOf<int, std::pair<int, int>>, IMultiKeyTable {};

class InHouse : public TablesTest {
 protected:
  // The tables are one shared instance, which would otherwise reach the next test already loaded.
  ~InHouse() override { Tables::Release(); }
};

TEST_F(InHouse, TablesLoadFromTheirAssetOnFirstUse) {
  const AssetStore assets(device.Folder());
  const Task<Tables*> withoutAsset = Tables::EditorCreate();
  StepFrames();
  EXPECT_EQ(withoutAsset.Result(), nullptr);
  EXPECT_EQ(log.TakeErrors().size(), 1U);

  // Both tables repeat a key on purpose. The first row wins in each, but only the table with
  // two-part keys logs the repeat.
  WriteFileAtomically(device.Folder() / "Tables.json", R"({"tableList": [
    {"type": "NameTable", "mFirstKey": ["7", "7"], "mDataList": ["first", "second"]},
    {"type": "GridTable", "mFirstKey": ["1", "1"], "mSecondKey": ["2", "2"], "mDataList": [10, 20]}]})");
  Tables::RegisterType<NameTable>();
  Tables::RegisterType<GridTable>();
  // The first call starts the load and returns null; the tables are there once frames have run.
  EXPECT_EQ(Tables::Instance(), nullptr);
  StepFrames();
  Tables& tables = *Tables::Instance();
  EXPECT_EQ(*tables.GetTable<NameTable>()->GetData(7), "first");
  EXPECT_EQ(*tables.GetTable<GridTable>()->GetData({1, 2}), 10);
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Duplicate key found: (1, 2). Index: 1, Table: GridTable"));

  const auto names = std::make_shared<NameTable>();
  // "one" is no number, so Load throws, but the row before it stays. The null table is passed
  // over.
  names->FirstKey = {"1", "one"};
  names->DataList = {"a", "b"};
  tables.AddTable(typeid(GridTable), nullptr);
  tables.AddTable(typeid(NameTable), names);
  EXPECT_THROW(tables.Load(), std::invalid_argument);
  EXPECT_THAT(tables.GetTable<NameTable>()->GetKeys(), ElementsAre(1));
  EXPECT_EQ(tables.GetTable<GridTable>(), nullptr);
}

TEST_F(InHouse, MoneyIsShortened) {
  // Texts below 100000 stay whole, and digits are cut, not rounded: 1234567 is 1,234.567k and
  // shows as 1,234.5k.
  const std::pair<const char*, const char*> cases[] = {{"99999", "99999"},      {"100000", "100k"},
                                                       {"1234567", "1,234.5k"}, {"123456789", "123.4m"},
                                                       {"-123456", "-123.4k"},  {"1234567890123456789", "1234,567.8t"}};
  for (const auto& [digits, text] : cases) EXPECT_EQ(VhUtility::CalculateMoneyToString(digits), text);
  // The overload for numbers shortens sooner: 12345.9 becomes 12.3k, where the text "99999" stays
  // whole.
  EXPECT_EQ(VhUtility::CalculateMoneyToString(12345.9), "12.3k");
  EXPECT_EQ(VhUtility::CalculateMoneyToString(9999.9), "9999");
}

TEST_F(InHouse, DrawsNeverRepeatAValue) {
  // Both ends count, so 1 to 3 holds three values and a request for five gets just those. A
  // reversed range gives none.
  EXPECT_THAT(VhUtility::GetRandListExceptDuplication(1, 3, 5), UnorderedElementsAre(1, 2, 3));
  EXPECT_THAT(VhUtility::GetRandListExceptDuplication(3, 1, 5), ElementsAre());
  EXPECT_THROW(EnumerableExtension::PickRandom(std::vector<int>{}), std::out_of_range);

  auto shuffled = EnumerableExtension::Shuffle(std::set{1, 2, 3});
  std::set<std::vector<int>> orders;
  // Each pass over the same object shuffles anew; a hundred passes all but surely show the 3! = 6
  // orders.
  for (int pass = 0; pass < 100; ++pass) orders.emplace(shuffled.begin(), shuffled.end());
  EXPECT_EQ(orders.size(), 6U);
}

TEST_F(InHouse, ConvertsAnglesCrossingsAndTimestamps) {
  EXPECT_FLOAT_EQ(VhUtility::GetAngle({1, 1}, {0, 1}), 90);
  EXPECT_FLOAT_EQ(VhUtility::GetAngle({1, 1}, {2, 1}), 270);
  // Lines are extended beyond their points: the first rises by a half per step and reaches y = 3
  // at x = 4. Parallel lines give kNoCrossing.
  EXPECT_EQ(VhUtility::CrossCheck2DVector({0, 1}, {2, 2}, {4, 0}, {4, 1}), (Vec2{4, 3}));
  EXPECT_EQ(VhUtility::CrossCheck2DVector({0, 0}, {1, 1}, {0, 1}, {1, 2}), VhUtility::kNoCrossing);

  const ScopedTimeZone zone(ScopedTimeZone::kCentralEurope);
  const DateTime local = VhUtility::ConvertFromUnixTimestamp(1.9, true);
  // Local time is an hour ahead, and the way back drops the fraction, so 1.9 returns as 1.
  EXPECT_EQ(local, DateTime(1970, 1, 1, 1) + 1900ms);
  EXPECT_EQ(VhUtility::ConvertToUnixTimestamp(local), 1);
}

TEST_F(InHouse, ADeepCopyFallsBackToTheSourceItself) {
  const auto shared = std::make_shared<int>(1);
  // Here the "copy" is the same pointer, so a change through it also changes the source.
  EXPECT_EQ(VhUtility::DeepCopy(shared), shared);
  EXPECT_THAT(VhUtility::DeepCopy(std::vector{1, 2}), ElementsAre(1, 2));
}

}  // namespace
}  // namespace scrapline::Varnholt
