/*
 * Checks how meshes turn into batches of screen vertices: which batch a mesh joins, what is
 * dropped as invisible, and how positions, tints and texture coordinates come out. The fixture
 * begins its list with a 100 by 100 view on a 100 by 100 pixel viewport, so one unit is one pixel
 * and a world y shows up as 100 - y. Its two textures have equal bitmaps but are separate objects,
 * which is enough to keep their batches apart. Slicing and tiling are checked on the mesh itself,
 * by area and by texture range.
 */
#include "engine/drawing/draw_list.h"

#include <gtest/gtest.h>

#include <functional>

namespace scrapline {
namespace {

Mesh Square(const TextureRef& texture, Vec2 center) {
  Mesh mesh{texture};
  mesh.AddRect(Rect::Around(center, {8, 8}), {{0, 0}, {1, 1}});
  return mesh;
}

// Adds up the triangles, three vertices at a time, as half the absolute cross product of two
// sides. Winding does not matter, and overlapping triangles count twice, so an overlap shows up as
// surplus area.
float AreaOf(const Mesh& mesh) {
  float area = 0;
  for (std::size_t i = 0; i < mesh.vertices.size(); i += 3) {
    const Vec2 corner = mesh.vertices[i].position;
    area += std::abs(Cross(mesh.vertices[i + 1].position - corner, mesh.vertices[i + 2].position - corner)) / 2;
  }
  return area;
}

class DrawListTest : public testing::Test {
 protected:
  DrawListTest() { list.Begin({{0, 0}, {100, 100}}, {0, 0, 100, 100}); }

  DrawList list;
  TextureRef buttons = std::make_shared<Texture>(Bitmap(1, 1));
  TextureRef labels = std::make_shared<Texture>(Bitmap(1, 1));
};

TEST_F(DrawListTest, MeshesJoinAnEarlierBatchOnlyWhenNothingBetweenOverlapsThem) {
  for (const float x : {10, 30, 50}) {
    list.Add(Square(buttons, {x, 10}));
    list.Add(Square(labels, {x, 10}));
  }
  EXPECT_EQ(list.DrawCalls(), 2);

  // Spans x 28 to 36, over the label at 30 that spans 26 to 34, so it may not slip under that
  // label into the first batch.
  list.Add(Square(buttons, {32, 12}));
  ASSERT_EQ(list.DrawCalls(), 3);
  EXPECT_EQ(list.Batches().back().texture, buttons);
}

// A mesh is written after the batch that it may join before it is known whether it will, so this also checks one
// that lands elsewhere and one that is dropped.
TEST_F(DrawListTest, EachBatchHoldsTheVerticesOfItsMeshesInOrder) {
  const auto onScreen = [](std::initializer_list<Vec2> centres) {
    std::vector<Vec2> positions;
    for (const Vec2 centre : centres) {
      for (const Vertex& vertex : Square({}, centre).vertices)
        positions.push_back({vertex.position.x, 100 - vertex.position.y});
    }
    return positions;
  };
  const auto positionsOf = [this](int batch) {
    std::vector<Vec2> positions;
    for (const DrawList::ScreenVertex& vertex : list.Batches()[batch].vertices) positions.push_back(vertex.position);
    return positions;
  };

  list.Add(Square(buttons, {10, 10}));
  list.Add(Square(labels, {10, 10}));
  list.Add(Square(buttons, {-50, 50}));  // out of sight
  list.Add(Square(buttons, {50, 50}));
  list.Add(Square(buttons, {12, 12}));  // over the label, so after it
  list.Add(Square(labels, {80, 80}));

  ASSERT_EQ(list.DrawCalls(), 3);
  EXPECT_EQ(positionsOf(0), onScreen({{10, 10}, {50, 50}}));
  EXPECT_EQ(positionsOf(1), onScreen({{10, 10}, {80, 80}}));
  EXPECT_EQ(positionsOf(2), onScreen({{12, 12}}));
}

TEST_F(DrawListTest, ClipsNestAndWhatCannotBeSeenIsDropped) {
  list.Add(Square(buttons, {-20, 50}));
  list.Add(Square(buttons, {50, 50}), {}, kClear);
  list.PushClip({{10, 10}, {60, 60}});
  list.PushClip({{40, 0}, {200, 30}});
  // The two clips have x 40 to 60 and y 10 to 30 in common, so a square that ends at x = 24 is out
  // of sight.
  list.Add(Square(buttons, {20, 20}));
  EXPECT_EQ(list.DrawCalls(), 0);

  list.Add(Square(buttons, {50, 20}));
  list.PopClip();
  list.Add(Square(buttons, {50, 20}));
  ASSERT_EQ(list.DrawCalls(), 2);
  // The common clip's top edge, y = 30, becomes pixel row 100 - 30 = 70. After PopClip the outer
  // clip alone holds, with its top at 100 - 60 = 40; a different clip needs its own batch though
  // the texture is the same.
  EXPECT_EQ(list.Batches()[0].clip, (PixelRect{40, 70, 20, 20}));
  EXPECT_EQ(list.Batches()[1].clip, (PixelRect{10, 40, 50, 50}));
}

TEST_F(DrawListTest, EachVertexComesPlacedTintedAndWithinTheTexture) {
  const Color red = Color::Hex(0xff0000);
  const Color blue = Color::Hex(0x0000ff);
  Mesh mesh{buttons};
  // Two texture coordinates lie just outside 0 to 1, at -0.01 and 1.01, and are expected back
  // clamped to the edge.
  mesh.AddQuad({{0, 0}, {-0.01F, 0}, red}, {{0, 10}, {0, 1}, red}, {{10, 10}, {1, 1.01F}, blue},
               {{10, 0}, {1, 0}, red});
  const Color tint{1, 0.5F, 0.5F, 0.5F};
  list.Add(mesh, Affine::Place({20, 30}), tint);

  ASSERT_EQ(list.DrawCalls(), 1);
  const auto& drawn = list.Batches()[0].vertices;
  ASSERT_EQ(drawn.size(), mesh.vertices.size());
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    const Vertex& given = mesh.vertices[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(drawn[i].position, (Vec2{20 + given.position.x, 100 - 30 - given.position.y}));
    EXPECT_EQ(drawn[i].color, Rgba8::From(given.color * tint));
    EXPECT_EQ(drawn[i].uv, (Vec2{Clamp01(given.uv.x), Clamp01(given.uv.y)}));
  }
}

TEST_F(DrawListTest, ARememberedPlacementServesOnlyWhileTheVerticesTheirMapAndTheTintStayTheSame) {
  Mesh mesh = Square(buttons, {20, 20});
  Affine toWorld = Affine::Place({5, 5});
  Color tint = kWhite;
  Rect view{{0, 0}, {100, 100}};
  struct Change {
    const char* what;
    std::function<void()> make;
  };
  const std::vector<Change> changes{
      {"nothing", [] {}},
      {"a position", [&] { mesh.vertices[2].position.x += 1; }},
      {"a texture coordinate", [&] { mesh.vertices[1].uv.y = 0.5F; }},
      {"a colour", [&] { mesh.vertices[4].color = Color::Hex(0x00ff00); }},
      {"a vertex more",
       [&] {
         mesh.AddRect({{60, 60}, {70, 70}}, {{0, 0}, {1, 1}});
       }},
      {"the tint", [&] { tint = tint.WithAlpha(0.5F); }},
      {"the object's place",
       [&] {
         toWorld = Affine::Place({5, 6});
       }},
      {"the view",
       [&] {
         // Half the view on the same 100 pixels doubles the scale to 2 pixels a unit, though
         // neither the mesh nor its map to the world has changed.
         view = {{0, 0}, {50, 50}};
       }},
  };

  // Carried from round to round: the first round fills it, and each later one changes one input
  // before using it again, so a stale record would differ from the list drawn without one.
  DrawList::Placed last;
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    change.make();
    DrawList remembering;
    remembering.Begin(view, {0, 0, 100, 100});
    remembering.Add(mesh, last, toWorld, tint);
    DrawList fresh;
    fresh.Begin(view, {0, 0, 100, 100});
    fresh.Add(mesh, toWorld, tint);

    ASSERT_EQ(remembering.DrawCalls(), 1);
    const DrawList::Batch& got = remembering.Batches()[0];
    const DrawList::Batch& wanted = fresh.Batches()[0];
    EXPECT_EQ(got.bounds.min, wanted.bounds.min);
    EXPECT_EQ(got.bounds.max, wanted.bounds.max);
    ASSERT_EQ(got.vertices.size(), wanted.vertices.size());
    for (std::size_t i = 0; i < got.vertices.size(); ++i) {
      EXPECT_EQ(got.vertices[i].position, wanted.vertices[i].position) << i;
      EXPECT_EQ(got.vertices[i].color, wanted.vertices[i].color) << i;
      EXPECT_EQ(got.vertices[i].uv, wanted.vertices[i].uv) << i;
    }
  }
}

TEST(MeshTest, SlicesAndTilesCoverTheirAreaExactlyAndStayWithinTheSprite) {
  const Sprite sprite{.texture = std::make_shared<Texture>(Bitmap(64, 64)),
                      .texels = {16, 16, 32, 32},
                      .size = {32, 32},
                      .border = {10, 4, 10, 4}};
  // A size larger than the sprite, one with less room than the borders ask for, the sprite's own
  // size, and an empty one, where the area has to be 0.
  for (const Vec2 size : {Vec2{100, 50}, Vec2{12, 5}, Vec2{32, 32}, Vec2{0, 9}}) {
    Mesh sliced;
    sliced.AddSliced(sprite, Rect::Around({3, 3}, size));
    Mesh tiled;
    tiled.AddTiled(sprite, Rect::Around({3, 3}, size), {7, 7}, {-2.25F, 0.5F});
    for (const Mesh& mesh : {sliced, tiled}) {
      EXPECT_NEAR(AreaOf(mesh), size.x * size.y, 0.01F);
      // Texels 16 to 48 of a 64 wide texture are 0.25 to 0.75, so a vertex that reached into the
      // rest of the page would fail here.
      for (const Vertex& vertex : mesh.vertices)
        EXPECT_TRUE((Rect{{0.25F, 0.25F}, {0.75F, 0.75F}}).Contains(vertex.uv));
    }
  }
}

}  // namespace
}  // namespace scrapline
