/*
 * Covers the life of a destructible object: how health turns into chunks, how its picture is cut,
 * how it splits, comes to rest, dies and is used again from the pool. Tests hang an object in
 * mid-air or drop it, hurt or stamp it, and then read the chunks in play, the press charges
 * recorded by the hud and the run's object list. Pixels and health are separate stores that limit
 * each other, so many tests change one and check the other. The last tests follow the chunks
 * themselves and the list that the run keeps of its objects.
 */
#include <cmath>

#include "engine/drawing/sprite_renderer.h"
#include "gameplay/debris/debris_manager.h"
#include "gameplay/gears/press_machine.h"
#include "gameplay/objects/object_test.h"

namespace scrapline {
namespace {

TEST_F(ObjectTest, EachFifthOfHealthThrowsAChunkButTheLast) {
  DestructibleObject& worn = Hang();
  // Health goes from 1 to 0.55 and passes the marks at 0.8 and 0.6, which makes two chunks. The
  // marks at 0.4 and 0.2 follow below, and reaching 0 adds none.
  Hurt(worn, 0.45F);
  EXPECT_EQ(Chunks().size(), 2U);
  EXPECT_NEAR(worn.GetMass(), worn.GetOriginalMass() * 0.55, 1e-3);
  while (worn.IsInPlay()) Hurt(worn, 0.03F);
  EXPECT_EQ(Chunks().size(), 4U);

  DestructibleObject& smashed = Hang();
  // A blow of seven times the health still pays all four chunks at once, and the health stops at
  // zero.
  Hurt(smashed, 7);
  EXPECT_EQ(smashed.GetLeftHp(), 0);
  EXPECT_EQ(Chunks().size(), 8U);

  // Killing an object outright is not wearing it down and throws nothing.
  Hang().Kill();
  EXPECT_EQ(Chunks().size(), 8U);
}

TEST_F(ObjectTest, AnObjectWithoutMassThrowsNoChunks) {
  DestructibleObject& object = Hang();
  object.SetHaveMass(false);
  // Health is set up again after the mass is taken away; a damage of 1 is then enough to kill.
  object.InitHp();
  object.ApplyDmg(1, false, {});
  EXPECT_FALSE(object.IsInPlay());
  EXPECT_TRUE(Chunks().empty());
}

TEST_F(ObjectTest, ADeathChargesThePressOnceByItsMass) {
  Hang().Kill();
  EXPECT_TRUE(hud->pressPoints.empty()) << "before the press tutorial";
  Record().IsFirstPressMachine = false;

  DestructibleObject& light = Hang();
  light.Kill();
  // The object is already dead, so neither this nor the hit after it may charge the press again.
  light.Kill();
  Hurt(light, 1);
  Hang(kMidAir, kBoss).Kill();
  Run().GetFirstGear<PressMacine>(E_GearType::PressMachine)->StartPress();
  // Dies while the press is working and leaves no entry, which is why the list below has three
  // charges for four deaths.
  Hang(kMidAir, kBoss).Kill();
  // With five of the press's items the same kind of object charges 200, where it charged 250
  // before.
  Player().AddGearItemCount(E_GearType::PressMachine, 5);
  Hang().Kill();

  EXPECT_EQ(hud->pressPoints, (std::vector{250, 1000, 200}));
  EXPECT_TRUE(Chunks().empty());
}

TEST_F(ObjectTest, AReusedObjectStartsAfreshAndOldReferencesStayDead) {
  DestructibleObject& first = Hang();
  const ObjectRef before = first;
  const float mass = first.GetMass();
  // From here to the kill, the object gets every kind of change that its next life must not
  // inherit: a cut, the mark of rest, another parent and a body that cannot fall.
  first.OnHit(MakeBlade(), kMidAir);
  first.SetStabled(true);
  first.Object().SetParent(nullptr);
  first.GetRigidbody()->type = BodyType::Kinematic;
  first.GetRigidbody()->constraints.freezeY = true;
  first.GetRigidbody()->SetSimulated(false);
  first.GetRigidbody()->gravityScale = 1;
  first.Kill();

  DestructibleObject& second = Drop(kMidAir);
  ASSERT_EQ(&second, &first);
  // The address is the same, but a reference from the first life must not come alive with the
  // second.
  EXPECT_FALSE(before);
  EXPECT_EQ(second.GetMass(), mass);
  EXPECT_FALSE(second.IsStableOnce());
  EXPECT_EQ(second.Object().Parent(), &Run().GetObjArea());
  StepFor(500ms);
  // A body still kinematic, frozen or out of the simulation would not have fallen.
  EXPECT_LT(second.Object().Position().y, kMidAir.y - 1);
}

TEST_F(ObjectTest, CutsFollowTheHealthAndEachGearsCooldown) {
  DestructibleObject& object = Hang();
  GearRoot& saw = MakeBlade();
  float x = -0.4F;
  // Tries a cut 0.2 further right on each call, so that a miss cannot come from pixels that are
  // already gone, and tells success by the loss of visible pixels.
  const auto cuts = [&](GearRoot& gear) {
    const int before = PixelsOf(object).AlphaCount();
    object.TryDestruct(gear, kMidAir + Vec2{x += 0.2F, 0});
    return PixelsOf(object).AlphaCount() < before;
  };

  EXPECT_TRUE(cuts(saw));
  EXPECT_EQ(DebrisManager::Instance()->Object().GetComponentsInChildren<ParticleSystem>().size(), 1U);
  EXPECT_FALSE(cuts(MakeBlade())) << "the picture has lost more than the health";
  // Lowers the health, so that the picture may lose more as well.
  Hurt(object, 0.5F);
  x = -0.2F;
  StepFrames();
  // One frame later the saw is still within its own delay, while a new blade, which has not cut
  // yet, gets through.
  EXPECT_FALSE(cuts(saw));
  EXPECT_TRUE(cuts(MakeBlade()));
  StepFrames();
  // Sends the next cut to the middle, where the earlier tries were refused and the pixels are
  // still there.
  x = -0.2F;
  EXPECT_TRUE(cuts(saw));

  object.SetInvincible(true);
  const BigNumber health = object.GetLeftHp();
  object.OnHit(saw, kMidAir);
  EXPECT_EQ(object.GetLeftHp(), health);
}

TEST_F(ObjectTest, AnObjectThatIsCutAwayAltogetherDiesAndPays) {
  DestructibleObject& object = Hang();
  // Small enough for one stamp to take all of it.
  object.Object().SetLocalScale(0.3F);
  object.TryDestruct(MakeBlade(StampShape::Circle(0.5F)), kMidAir);
  EXPECT_FALSE(object.IsInPlay());
  // Its health was never touched, so it pays all four chunks as if it had been worn down.
  EXPECT_EQ(Chunks().size(), 4U);
}

TEST_F(ObjectTest, OnlyASplittableObjectFallsApartAndItsPiecesShareItsHealth) {
  Record().IsFirstPressMachine = false;
  const auto slice = [](DestructibleObject& object) {
    // An ellipse 0.3 wide and 20 high, a little right of the middle: it cuts a slit through the
    // full height and leaves two separate parts.
    const Affine across = StampMatrix(object.Object().Position() + Vec2{0.3F, 0}, {0.3F, 20});
    PixelsOf(object).Stamp(StampShape::Circle(0.5F), across);
    StepFor(300ms);
  };
  DestructibleObject& boss = Hang({0, 7}, kBoss);
  const BigNumber wholeHp = boss.GetMaxHp();
  Hurt(boss, 0.1F);
  slice(boss);
  // The slit alone does not split it, and the object stays one with a gap in its picture.
  ASSERT_EQ(Run().GetDestructibleObjectList().size(), 1U);
  ASSERT_LT(PixelsOf(boss).AlphaRatio(), 1);

  // The cut made earlier is enough once splitting is allowed; no new hit is needed.
  boss.SetSplittable(true);
  StepFor(300ms);
  ASSERT_EQ(Run().GetDestructibleObjectList().size(), 2U);
  DestructibleObject& piece = *Run().GetDestructibleObjectList()[1];
  // Each starts whole at its share of the whole's full health: the tenth lost before and the cut are gone.
  EXPECT_NEAR(((boss.GetMaxHp() + piece.GetMaxHp()) / wholeHp).ToDouble(), 1, 1e-5);
  // The health is shared out in proportion to the mass.
  EXPECT_NEAR((piece.GetLeftHp() / boss.GetLeftHp()).ToDouble(), piece.GetMass() / boss.GetMass(), 1e-3);
  for (const DestructibleObject* part : {&boss, &piece}) {
    EXPECT_EQ(part->GetHpRatio(), 1);
    EXPECT_EQ(PixelsOf(*part).AlphaRatio(), 1);
  }
  // Both keep the step of the whole between chunks, so a smaller part throws fewer of them.
  EXPECT_EQ(piece.GetCoinDropThreshold(), boss.GetCoinDropThreshold());

  slice(piece);
  // A piece can be split again.
  EXPECT_EQ(Run().GetDestructibleObjectList().size(), 3U);
  piece.Kill();
  // A piece that dies does not charge the press, and the next check shows that the pool does not
  // hand it out again.
  EXPECT_TRUE(hud->pressPoints.empty());
  EXPECT_NE(&Drop(kMidAir), &piece);
}

// The piece counts its chunks from its own full health, by the whole's fifth; the object keeps its mark, which still
// stands at the whole's full health, so its next hit throws the chunks that its lost share would have.
TEST_F(ObjectTest, AfterASplitThePieceCountsItsChunksAfreshAndTheObjectKeepsItsMark) {
  DestructibleObject& boss = Hang({0, 7}, kBoss);
  const BigNumber wholeHp = boss.GetMaxHp();
  Hurt(boss, 0.1F);
  const Affine across = StampMatrix(boss.Object().Position() + Vec2{0.3F, 0}, {0.3F, 20});
  PixelsOf(boss).Stamp(StampShape::Circle(0.5F), across);
  boss.SetSplittable(true);
  StepFor(300ms);
  ASSERT_EQ(Run().GetDestructibleObjectList().size(), 2U);
  DestructibleObject& piece = *Run().GetDestructibleObjectList()[1];
  EXPECT_TRUE(Chunks().empty());
  EXPECT_EQ(piece.GetLastCoinDropHp(), piece.GetMaxHp());
  EXPECT_EQ(boss.GetLastCoinDropHp(), wholeHp);

  // Takes one percent at a time and counts the new chunks. No frame runs in between, so none can
  // leave play and spoil the count.
  const auto chunksOfWearingAway = [](DestructibleObject& part) {
    const std::size_t before = Chunks().size();
    while (part.IsInPlay()) Hurt(part, 0.01F);
    return Chunks().size() - before;
  };
  const double pieceFifths = (piece.GetMaxHp() / piece.GetCoinDropThreshold()).ToDouble();
  ASSERT_GT(pieceFifths - std::floor(pieceFifths), 1e-3) << pieceFifths << " is too near a whole number to count on";
  ASSERT_GE(pieceFifths, 1);
  // A piece with 2.4 steps of health throws 2 chunks: the part of a step that is left ends with
  // its death.
  EXPECT_EQ(chunksOfWearingAway(piece), static_cast<std::size_t>(pieceFifths));
  // Its mark stood at the full health of the whole, so it throws as many chunks as an unsplit
  // object.
  EXPECT_EQ(chunksOfWearingAway(boss), 4U);
}

// The claw holds its catch as a kinematic child and the UFO its own out of the simulation: what they hold still falls
// apart, and its piece drops among the run's objects.
TEST_F(ObjectTest, WhatIsHeldOutOfTheSimulationSplitsAndItsPieceFalls) {
  DestructibleObject& boss = Drop({0, 7}, kBoss);
  GameObject& claw = GameObject::Create("claw");
  // Both ways of being held are set up at once: a kinematic body under another parent, and a body
  // out of the simulation.
  boss.GetRigidbody()->type = BodyType::Kinematic;
  boss.GetRigidbody()->SetSimulated(false);
  boss.Object().SetParent(&claw);
  const Affine across = StampMatrix(boss.Object().Position() + Vec2{0.3F, 0}, {0.3F, 20});
  PixelsOf(boss).Stamp(StampShape::Circle(0.5F), across);
  boss.SetSplittable(true);
  StepFor(300ms);
  // The catch stays in the claw, outside the run's objects; its piece is among them.
  ASSERT_EQ(Run().GetDestructibleObjectList().size(), 1U);
  // The first entry is the piece, since the boss now belongs to the claw.
  DestructibleObject& piece = *Run().GetDestructibleObjectList()[0];
  ASSERT_NE(&piece, &boss);
  EXPECT_EQ(boss.Object().Parent(), &claw);
  EXPECT_FALSE(boss.GetRigidbody()->IsSimulated());
  ASSERT_TRUE(piece.GetRigidbody()->IsSimulated());
  // The piece must not take over the kinematic body of the one it came from.
  EXPECT_EQ(piece.GetRigidbody()->type, BodyType::Dynamic);
  const float heightAtSplit = piece.Object().Position().y;
  StepFor(500ms);
  EXPECT_LT(piece.Object().Position().y, heightAtSplit - 0.5F);
  EXPECT_NEAR(boss.Object().Position().y, 7, 1e-3);
}

TEST_F(ObjectTest, RestSpreadsUpFromTheBeltAndEndsWhenLifted) {
  DestructibleObject& lower = Drop({-3, 3.6F});
  DestructibleObject& upper = Drop({-3, 6.5F});
  StepUntil([&] { return lower.IsStable(); });
  // The upper object cannot be at rest before the one that carries it.
  EXPECT_FALSE(upper.IsStableOnce());
  StepUntil([&] { return upper.IsStable(); });
  EXPECT_GT(upper.Object().Position().y, lower.Object().Position().y + 0.5F);

  upper.Object().SetPosition({3, 9});
  StepFrames(2);
  EXPECT_FALSE(upper.IsStable());
  // Lifting ends the present rest, but the fact that it has rested once stays.
  EXPECT_TRUE(upper.IsStableOnce());
}

TEST_F(ObjectTest, WhatFallsOutIsRetiredWithoutReward) {
  Record().IsFirstPressMachine = false;
  // Starts far below the belt, where objects are taken out of play.
  const ObjectRef object = Drop({3, -8});
  StepFor(1s);
  EXPECT_FALSE(object);
  EXPECT_TRUE(hud->pressPoints.empty());
  EXPECT_TRUE(Chunks().empty());
}

TEST_F(ObjectTest, BarsWeighNothingAndGoOnPayingAfterTheyDie) {
  const struct {
    const char* key;
    int look;
    std::size_t chunks;
  } bars[] = {{"GoldBar", DestObjData::kGoldBar, 28}, {"SilverBar", DestObjData::kSilverBar, 16}};
  for (const auto& [key, look, chunks] : bars) {
    SCOPED_TRACE(key);
    DestructibleObject& bar = DropAt(Pool().Get(key), kMidAir, DestObjData::DestObjDataMap[look]);
    EXPECT_EQ(bar.GetMass(), 0);
    Hurt(bar, 1);
    // The death pays four chunks as usual; the rest follow within the next 350 ms, up to 28 for
    // gold and 16 for silver.
    EXPECT_EQ(Chunks().size(), 4U);
    StepFor(350ms);
    EXPECT_EQ(Chunks().size(), chunks);
    // The count covers the whole world, so the first bar's chunks must be gone before the second
    // bar is tried.
    StepUntil([] { return Chunks().empty(); });
  }
}

TEST_F(ObjectTest, ChunksHopAwayFromTheMiddleOrStraightUp) {
  DestructibleObject& object = Hang();
  object.DropExp({-0.1F, 3});
  // Exactly in the middle counts as the right side.
  object.DropExp({0, 3});
  Run().ShowCoin(object, {1, 3}, true);
  StepFor(300ms);

  ASSERT_EQ(Chunks().size(), 3U);
  EXPECT_LT(Chunks()[0]->Object().Position().x, -0.3);
  EXPECT_GT(Chunks()[1]->Object().Position().x, 0.3);
  // The third throw asks for straight up, so its x must stay exactly as it was.
  EXPECT_EQ(Chunks()[2]->Object().Position().x, 1);
  for (const Debris* chunk : Chunks()) EXPECT_NEAR(chunk->Object().Position().y, 4.4, 1);
}

// A chunk that has fallen into the hopper is out of sight at its floor, though it stays in play down to the
// fall-out line; the next throw of the same pooled chunk shows it again.
TEST_F(ObjectTest, AChunkIsHiddenAtTheHoppersFloorAndShownAgainWhenThrown) {
  DestructibleObject& object = Hang();
  Run().ShowCoin(object, {0, 3}, true);
  StepFor(100ms);
  ASSERT_EQ(Chunks().size(), 1U);
  Debris& chunk = *Chunks().front();
  const auto shown = [&chunk] { return chunk.Object().RequireComponent<SpriteRenderer>().Enabled(); };
  const float floor = hud->GetCanPos().y;

  // Goes a little past the floor, so that the check does not fall on the very frame of crossing.
  StepUntil([&chunk, floor] { return chunk.Object().Position().y < floor - 0.1F; });
  EXPECT_FALSE(shown());
  EXPECT_TRUE(chunk.Object().ActiveSelf());
  // Waits until the chunk is back in the pool; otherwise the next throw would take another one.
  StepUntil([&chunk] { return !chunk.Object().ActiveSelf(); });

  Run().ShowCoin(object, {0, 3}, true);
  StepFor(100ms);
  ASSERT_EQ(Chunks().size(), 1U);
  EXPECT_EQ(Chunks().front(), &chunk);
  EXPECT_TRUE(shown());
  EXPECT_GT(chunk.Object().Position().y, floor);
}

// The list is kept from one call to the next, so every kind of change to the object area must show in it at once,
// also the one that leaves every activation in the hierarchy as it was: an object switched off inside an area that is.
TEST_F(ObjectTest, TheObjectListFollowsEveryChangeOfTheObjectArea) {
  GameObject& area = Run().GetObjArea();
  GameObject& first = Hang().Object();
  GameObject& second = Hang({3, 7}).Object();
  // Compares the list with a fresh walk through the hierarchy, including the order, so a list that
  // was not renewed shows at the next change.
  const auto expectAWalk = [&area](const char* change) {
    std::vector<DestructibleObject*> listed;
    for (const auto& object : Run().GetDestructibleObjectList()) listed.push_back(object.Get());
    EXPECT_EQ(listed, area.GetComponentsInChildren<DestructibleObject>()) << change;
  };

  expectAWalk("two objects");
  first.SetActive(false);
  expectAWalk("one switched off");
  area.SetActive(false);
  expectAWalk("the area switched off");
  second.SetActive(false);
  expectAWalk("the other switched off inside it");
  area.SetActive(true);
  first.SetActive(true);
  second.SetActive(true);
  expectAWalk("all back");
  second.SetSiblingIndex(0);
  expectAWalk("reordered");
  first.SetParent(&second);
  expectAWalk("one put inside the other");
  // Leaves the area for good, so the list stays without it in the steps that follow.
  first.SetParent(nullptr);
  expectAWalk("one taken out");
  second.Destroy();
  // The destroyed object is given a frame to go before the list is compared.
  StepFrames();
  expectAWalk("the other destroyed");
  EXPECT_TRUE(Run().GetDestructibleObjectList().empty());
  // An emptied list has to fill again.
  Hang();
  expectAWalk("one more");
}

}  // namespace
}  // namespace scrapline
