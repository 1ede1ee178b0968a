/*
 * Checks small helpers of Const and ComponentExtensions against results written out by hand. The
 * tests share the GameTest fixture, which supplies the objects' world, the player's record and a
 * clock moved by StepFrames, StepFor and SkipTime. Work that takes time, such as drawing nicknames
 * or restoring a name, is read only after such a step.
 */
#include <gmock/gmock.h>

#include <set>

#include "adapters/remote_config/vh_remote_prop.h"
#include "core/component_extensions.h"
#include "core/const.h"
#include "engine/ui/rect_transform.h"
#include "support/game_test.h"

namespace scrapline {
namespace {

using Extensions = ComponentExtensions;
using SharedUtilities = GameTest;

TEST_F(SharedUtilities, RandomTextsKeepToTheirForm) {
  // The class holds 64 characters and leaves out capital W; 500 draws make a stray character
  // likely to show.
  EXPECT_THAT(Const::GenerateRandomString(500, true), testing::MatchesRegex("[-._0-9A-VX-Za-z]{500}"));
  EXPECT_THAT(Const::GenerateUserTag(false), testing::MatchesRegex("#US_[0-9A-Za-z]{6}"));
  EXPECT_THROW(Const::GenerateRandomString(0, false), std::invalid_argument);

  const auto some = Const::GetRandomNicknames(30);
  // Asking for too many names ends in an empty list, not in a shorter one.
  const auto tooMany = Const::GetRandomNicknames(1000);
  StepFrames();
  const std::vector<std::string> names = some.Result();
  EXPECT_EQ(std::set(names.begin(), names.end()).size(), 30U);
  EXPECT_TRUE(tooMany.Result().empty());
}

TEST_F(SharedUtilities, TagsAreSoughtInDepthAndNamesAmongTheChildrenFirst) {
  GameObject& top = GameObject::Create("top");
  GameObject& deep = top.AddChild("first").AddChild("twin");
  GameObject& near = top.AddChild("twin");
  deep.SetTag("marked");
  near.SetTag("marked");
  // The tag search goes down through "first" before it looks at the second child, while the name
  // search prefers a direct child. A path reaches the deeper twin, and the object searched from is
  // no match itself.
  EXPECT_EQ(Extensions::FindChildByTag(top, "marked"), &deep);
  EXPECT_EQ(Extensions::FindChildByName(top, "twin"), &near);
  EXPECT_EQ(Extensions::FindChildByName(top, "first/twin"), &deep);
  EXPECT_EQ(Extensions::FindChildByName(top, "top"), nullptr);
}

TEST_F(SharedUtilities, AnObjectMarkedTwiceGetsItsNameBack) {
  GameObject& object = GameObject::Create("Debris");
  Extensions::SetDoNotUse(object);
  StepFor(50ms);
  // The second mark comes while the name is already "DoNotUse", which must not be remembered as
  // the name to restore.
  Extensions::SetDoNotUse(object);
  EXPECT_EQ(object.Name(), "DoNotUse");
  StepFor(200ms);
  EXPECT_EQ(object.Name(), "Debris");
}

TEST_F(SharedUtilities, ANewPivotLeavesTheElementInPlace) {
  GameObject& object = GameObject::Create("panel");
  RectTransform::Of(object).SetSize({200, 100});
  object.SetLocalPosition({10, 20});
  // From the centre to the corner the pivot moves by half the size: 10 - 100 = -90 and 20 - 50 =
  // -30.
  Extensions::ChangePivotOfUIElement(&object, {0, 0});
  EXPECT_EQ(object.LocalPosition(), (Vec2{-90, -30}));
}

TEST_F(SharedUtilities, PercentsShowADecimalOnlyWhenThereIsOne) {
  EXPECT_EQ(Extensions::ToPercent(0.15F), "15%");
  EXPECT_EQ(Extensions::ToPercent(0.125F), "12.5%");
}

TEST_F(SharedUtilities, StockComesBackWithItsReset) {
  const auto stock = [](int limit, E_ResetType reset) {
    return Extensions::GetStockCount({.index = 1, .purchase_limit = limit, .reset_type = reset});
  };
  // Two pieces are already bought, so a limit of 3 leaves 1. A limit of 1 gives 0 and not -1, and
  // a limit of 0 means no limit, shown as the largest int.
  Record().PurchaseList = {{1, 2, TimeSystem::GetCurTime()}};
  EXPECT_EQ(stock(3, E_ResetType::Daily), 1);
  SkipTime(24h);
  EXPECT_EQ(stock(3, E_ResetType::Daily), 3);
  EXPECT_EQ(stock(1, E_ResetType::Never), 0);
  EXPECT_EQ(stock(0, E_ResetType::Never), 2147483647);
}

TEST_F(SharedUtilities, RemoteRowsGiveTheirGroupAndValue) {
  DefineData row{.key = "speed", .value = "1.5", .created_at = "2031-01-01"};
  EXPECT_EQ(Extensions::GetAbTestType(row), "0");
  row.created_at = "2029-01-01";
  EXPECT_EQ(Extensions::GetAbTestType(row), "A");
  VhRemoteProp::AbTestCheckMap["speed"] = true;
  EXPECT_EQ(Extensions::GetAbTestType(row), "B");
  // The map is static, so the entry would otherwise outlive this test.
  VhRemoteProp::AbTestCheckMap.clear();

  EXPECT_EQ(Extensions::GetValue<float>(row), 1.5F);
  // A fraction is refused as an int instead of being cut to 1.
  EXPECT_THAT([&] { Extensions::GetValue<int>(row); },
              testing::ThrowsMessage<std::invalid_argument>("Cannot convert value '1.5' to type int"));
}

}  // namespace
}  // namespace scrapline
