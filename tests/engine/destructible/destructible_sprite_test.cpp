/*
 * Cuts, splits and rebuilds destructible sprites and checks their pixels, mass and collision
 * against numbers worked out by hand. AddScrap assembles an object with the components that a cut
 * reaches; the tests drive it through Stamp, TrySplit and Rebuild, and step the world where
 * physics has to catch up. The numbers rest on 64 nominal pixels to a world unit and one alpha
 * cell to a nominal pixel, so a 128 pixel slab is 2 units wide. The last test repeats a whole pile
 * simulation from one seed and compares the resting places exactly.
 */
#include "engine/destructible/destructible_sprite.h"

#include "base/random.h"
#include "engine/destructible/destructible_collider.h"
#include "engine/destructible/destructible_mass.h"
#include "engine/destructible/destructible_splitter.h"
#include "support/physics_props.h"
#include "support/world_test.h"

namespace scrapline {
namespace {

using DestructibleSpriteTest = WorldTest;

// In nominal pixels, baked at two texels to each. `notch` is the side of a square missing from the middle of its top.
SpriteRef Slab(int width, int height, int notch = 0) {
  Bitmap pixels(2 * width, 2 * height, Rgba8::From(kWhite));
  // The gap is centred: with width 128 and notch 32 it covers texels 96 to 159 of 256, and its 64
  // by 64 texels make 32 by 32 nominal pixels.
  pixels.Fill({width - notch, 0, 2 * notch, 2 * notch}, {});
  Sprite sprite = *Sprite::FromBitmap("Slab", std::move(pixels));
  sprite.size = sprite.size / 2;
  return std::make_shared<Sprite>(sprite);
}

// The 0.001 given to DestructibleMass is the weight of one alpha cell, which the mass checks
// multiply by a cell count. Rebuild comes last, once the other components are attached, and
// callers read shapes and counts straight after it without stepping a frame.
DestructibleSprite& AddScrap(SpriteRef look, Vec2 position, GameObject* parent = nullptr) {
  GameObject& object = GameObject::Create("Scrap", parent);
  object.SetPosition(position);
  object.AddComponent<SpriteRenderer>(std::move(look));
  auto& sprite = object.AddComponent<DestructibleSprite>();
  object.AddComponent<RigidBody>();
  object.AddComponent<DestructibleCollider>();
  object.AddComponent<DestructibleMass>(0.001F);
  object.AddComponent<DestructibleSplitter>();
  sprite.Rebuild(2);
  return sprite;
}

RigidBody& BodyOf(const Component& component) { return component.Object().RequireComponent<RigidBody>(); }

std::vector<Polygon> PiecesOf(const Component& component) {
  std::vector<Polygon> pieces;
  for (const ConvexShape& shape : component.Object().RequireComponent<DestructibleCollider>().Shapes()) {
    pieces.push_back(shape.corners);
  }
  return pieces;
}

TEST_F(DestructibleSpriteTest, ACutIsSeenWeighedAndFeltUntilTheSpriteIsRebuilt) {
  DestructibleSprite& scrap = AddScrap(Slab(128, 128), {3, 0});
  const auto& renderer = scrap.Object().RequireComponent<SpriteRenderer>();
  scrap.Object().SetRotation(90);
  BodyOf(scrap).gravityScale = 0;
  EXPECT_EQ(scrap.AlphaCount(), 128 * 128);

  scrap.Stamp(StampShape::Circle(0.5F), StampMatrix({3.3F, 1}));
  // The circle's centre lies on the top edge at y = 1, so half of it bites: a radius of 0.5 units
  // is 32 cells, about 1608 of 16384 cells go, and the mass falls to about 14.78.
  EXPECT_NEAR(BodyOf(scrap).mass, 0.001 * (128 * 128 - kPi * 32 * 32 / 2), 0.05);
  ASSERT_TRUE(renderer.ownPixels);
  const PixelRect shown = renderer.ownPixels->Texels();
  // Undoing the quarter turn puts the cut's centre on the sprite's right edge, 0.3 units below its
  // middle: row 128 + 0.3 * 128 = 166. Column 240 is 16 texels inside that edge, well within the
  // 64 texel radius.
  EXPECT_EQ(renderer.ownPixels->Page()->Pixels().At(shown.x + 240, shown.y + 166).a, 0);
  StepFrames();
  EXPECT_FALSE(Physics::OverlapPoint({3.3F, 0.75F}));
  EXPECT_TRUE(Physics::OverlapPoint({2.5F, 0.75F}));

  scrap.Rebuild(2);
  EXPECT_EQ(scrap.AlphaRatio(), 1);
  EXPECT_FALSE(renderer.ownPixels);
  // No frame is stepped here, so Rebuild itself has to bring the collision shape back.
  EXPECT_TRUE(Physics::OverlapPoint({3.3F, 0.75F}));
}

// Looks of one name and size, as pooled objects take them on in turn.
TEST_F(DestructibleSpriteTest, EachRebuildStartsFromItsOwnLookUncut) {
  const SpriteRef plain = Slab(128, 128);
  const SpriteRef notched = Slab(128, 128, 32);
  DestructibleSprite& cut = AddScrap(plain, {3, 0});
  cut.Stamp(StampShape::Circle(0.5F), StampMatrix({3, 1}));
  ASSERT_LT(cut.AlphaRatio(), 0.95F);

  DestructibleSprite& pooled = AddScrap(plain, {-3, 0});
  EXPECT_EQ(pooled.AlphaCount(), 128 * 128);
  auto& renderer = pooled.Object().RequireComponent<SpriteRenderer>();
  for (const auto& [look, count] :
       {std::pair{notched, 128 * 128 - 32 * 32}, {plain, 128 * 128}, {notched, 128 * 128 - 32 * 32}}) {
    renderer.sprite = look;
    pooled.Rebuild(2);
    EXPECT_EQ(pooled.AlphaCount(), count);
    EXPECT_FALSE(pooled.IsCut());
    EXPECT_EQ(PiecesOf(pooled), PiecesOf(AddScrap(look, {0, 5})));
  }
  cut.Rebuild(2);
  EXPECT_EQ(cut.AlphaCount(), 128 * 128);
}

TEST_F(DestructibleSpriteTest, IslandsBecomeObjectsInPlaceAndCrumbsVanish) {
  DestructibleSprite& bar = AddScrap(Slab(256, 32), {0, 5});
  std::vector<Handle<DestructibleSprite>> pieces;
  bar.splitEnded.Connect(bar, [&](const auto& all) { pieces = all; });
  auto& splitter = bar.Object().RequireComponent<DestructibleSplitter>();
  const StampShape slit({{-0.125F, -0.5F}, {0.125F, -0.5F}, {0.125F, 0.5F}, {-0.125F, 0.5F}});

  // The bar spans x from -2 to 2. This slit takes -1.875 to -1.625 and leaves a crumb 8 cells wide
  // at the left end, which is dropped without being reported as a piece.
  bar.Stamp(slit, StampMatrix({-1.75F, 5}));
  splitter.TrySplit();
  EXPECT_TRUE(pieces.empty());

  // This one takes 0.75 to 1, which leaves 152 cells of width on the left, kept by the bar itself,
  // and 64 on the right, whose middle is at x = 1.5.
  bar.Stamp(slit, StampMatrix({0.875F, 5}));
  splitter.TrySplit();
  ASSERT_EQ(pieces.size(), 2U);
  EXPECT_EQ(pieces[0].Get(), &bar);
  EXPECT_EQ(bar.AlphaCount(), 152 * 32);
  EXPECT_FLOAT_EQ(BodyOf(*pieces[1]).mass, 0.001F * 64 * 32);
  EXPECT_LT(Distance(pieces[1]->Object().Position(), {1.5F, 5}), 0.05);
  StepFrames();
  EXPECT_EQ(Physics::OverlapPoint({1.05F, 5})->Body(), &BodyOf(*pieces[1]));
}

TEST_F(DestructibleSpriteTest, RandomStampsDownToSliversAndSpecksAreSurvived) {
  AddFloor();
  Random random(7);
  for (int round = 0; round < 40; ++round) {
    GameObject& heap = GameObject::Create("Heap");
    AddScrap(Slab(random.Int(1, 90), random.Int(1, 90)), {0, 1}, &heap).Rebuild(random.Int(0, 3));
    for (int cut = 0; cut < 40; ++cut) {
      DestructibleSprite& scrap = *random.Pick(heap.GetComponentsInChildren<DestructibleSprite>());
      // Powers of ten spread the sizes evenly over magnitudes, from about 0.003 to 3.2 across, so
      // hairline cuts come up as often as huge ones.
      const Vec2 size{std::pow(10.0F, random.Range(-2.5F, 0.5F)), std::pow(10.0F, random.Range(-1.5F, 0.5F))};
      const Vec2 where = scrap.Object().Position() + random.InsideUnitCircle() * 0.7F;
      scrap.Stamp(StampShape::Star(5, 0.5F, 0.2F), StampMatrix(where, size, random.Range(0, 360)));
      if (cut % 3 == 0) scrap.Object().RequireComponent<DestructibleSplitter>().TrySplit();
      if (cut % 11 == 0) scrap.Object().SetLocalScale(cut == 22 ? 0 : random.Range(0.01F, 2));
      StepFrames();
      // A NaN position fails this too, since a comparison with NaN is false.
      ASSERT_LT(scrap.Object().Position().Length(), 50);
    }
    heap.Destroy();
  }
}

TEST_F(DestructibleSpriteTest, ASawKeepsOneContactWithWhatItCuts) {
  RigidBody& saw = AddFloor("Saw");
  DestructibleSprite& scrap = AddScrap(Slab(192, 64), {0, 0.5F});
  const ContactCounts counts(saw);
  for (int step = 0; step < 20; ++step) {
    scrap.Stamp(StampShape::Circle(0.2F), StampMatrix({-0.8F + 0.08F * static_cast<float>(step), 0}));
    StepFrames();
  }
  EXPECT_LT(scrap.AlphaRatio(), 0.9);
  // Of the 20 stepped frames the first begins the contact and the other 19 continue it, so
  // reshaping the collider between frames must not end the contact and begin another.
  EXPECT_EQ(counts.began, 1);
  EXPECT_EQ(counts.stayed, 19);
}

constexpr int kDropped = 12;

// Saws a pile on a sinking platform, lets it settle, and returns where everything lies.
std::vector<Vec2> SawAPile(std::uint64_t seed) {
  World world;
  Random random(seed);
  GameObject& platform = GameObject::Create("Platform");
  auto& belt = AddFloor().Object().RequireComponent<Collider>();
  belt.Object().SetParent(&platform);
  for (const float x : {-4.0F, 4.0F}) AddBox("Wall", {x, 5}, {2, 30}, BodyType::Static);

  GameObject& saw = platform.AddChild("Saw");
  Polygon teeth;
  for (int i = 0; i < 24; ++i) teeth.push_back(Vec2::FromAngle(15.0F * i) * (i % 2 ? 0.7F : 0.9F));
  saw.AddComponent<PolygonCollider>(teeth);
  const StampShape bite = StampShape::Star(8, 0.35F, 0.3F);
  saw.AddComponent<RigidBody>(BodyType::Kinematic).contactStayed.Connect(saw, [&](const Contact& contact) {
    auto& scrap = contact.other->RequireComponent<DestructibleSprite>();
    // Cutting stops after ten seconds so that the pile can come to rest, happens on one frame in
    // six, and spares pieces below 2500 cells; a fresh slab has 150 * 56 - 44 * 44 = 6464.
    if (Time::Now() > 10 || Time::Frame() % 6 != 0 || scrap.AlphaCount() < 2500) return;
    scrap.Stamp(bite, StampMatrix(contact.points[0]));
    contact.other->RequireComponent<DestructibleSplitter>().TrySplit();
  });

  GameObject& heap = GameObject::Create("Heap");
  for (int i = 0; i < kDropped; ++i) {
    AddScrap(Slab(150, 56, 44), {random.Range(-1, 1), 2 + 2.2F * i}, &heap).Object().SetRotation(random.Range(0, 360));
  }
  for (int step = 0; step < 600; ++step) {
    platform.SetPosition({0, -step / 300.0F});
    saw.SetLocalRotation(4.0F * step);
    // Integer division turns the belt round every 150 steps: -2 for steps 0 to 149, 2 for 150 to
    // 299, and so on.
    belt.surfaceSpeed = step / 150 % 2 ? 2 : -2;
    StepFrames();
  }
  belt.surfaceSpeed = 0;
  StepFor(8s);

  std::vector<Vec2> places;
  for (GameObject* scrap : heap.Children()) {
    const auto& body = scrap->RequireComponent<RigidBody>();
    ColliderList touching;
    body.GetContacts({}, touching);
    // A sleeping body without contacts would be hanging in the air.
    EXPECT_FALSE(touching.empty());
    EXPECT_TRUE(body.IsSleeping());
    EXPECT_GT(scrap->RequireComponent<Collider>().Bounds().min.y, platform.Position().y - 0.05F);
    places.push_back(scrap->Position());
  }
  return places;
}

TEST(SawnPile, SplitsAndSettlesTheSameWayEveryTime) {
  const std::vector<Vec2> first = SawAPile(1);
  // More pieces than were dropped shows that the saw did split something before the runs are
  // compared.
  EXPECT_GT(first.size(), kDropped);
  EXPECT_TRUE(first == SawAPile(1));
  EXPECT_FALSE(first == SawAPile(2));
}

}  // namespace
}  // namespace scrapline
