#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/drawing/mesh.h"

namespace scrapline {

// One frame's picture as batches of triangles, later ones over earlier ones. Building it needs no renderer; a
// `Rasteriser` draws it. A mesh joins an earlier batch of its texture when nothing drawn since overlaps it, so a
// screen of buttons and labels does not cost two draw calls a button.
class DrawList {
 public:
  // In pixels from the screen's top left corner.
  struct ScreenVertex {
    Vec2 position;
    Rgba8 color;
    Vec2 uv;
  };

  // A batch's vertices. The room past the end is made of vertices already, so that a mesh can be written there before
  // it is known to belong to the batch, and kept or handed on without a copy of its own.
  class ScreenVertices {
   public:
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const ScreenVertex* data() const { return room_.data(); }
    const ScreenVertex* begin() const { return data(); }
    const ScreenVertex* end() const { return data() + size_; }
    const ScreenVertex& front() const { return (*this)[0]; }
    const ScreenVertex& operator[](std::size_t i) const { return room_[i]; }

    void clear() { size_ = 0; }
    // `count` vertices past the end, to be written and then kept with `Keep`. Good until the next call.
    ScreenVertex* Room(std::size_t count);
    void Keep(std::size_t count) { size_ += count; }

   private:
    std::size_t size_ = 0;
    std::vector<ScreenVertex> room_;  // all of it, kept and not
  };

  // One draw call.
  struct Batch {
    TextureRef texture;
    Blend blend = Blend::Normal;
    PixelRect clip;
    Rect bounds;
    ScreenVertices vertices;
  };

  // What a drawable handed over at its last `Add`, and where that landed on the screen. A drawable that keeps one and
  // mostly shows the same from frame to frame, as most of the UI does, has its vertices copied rather than placed
  // again one by one. What lands there depends on the vertices, their map to the screen and the tint, and on nothing
  // else, so those are what is compared.
  class Placed {
    friend class DrawList;

    std::vector<Vertex> given;
    Affine toScreen;
    Color tint;
    std::vector<ScreenVertex> placed;
    Rect bounds;
  };

  // Empties the list. `view`, in world units, will fill `viewport`, and nothing is drawn outside that.
  void Begin(Rect view, PixelRect viewport);
  // The same for what is added from now on, keeping what has been added.
  void SetViewport(Rect view, PixelRect viewport);
  // Shows another part of the world in what is added from now on.
  void SetView(Rect view);

  // `tint` multiplies the vertices' colours.
  void Add(const Mesh& mesh, const Affine& toWorld = {}, Color tint = kWhite, Blend blend = Blend::Normal) {
    Add(mesh.texture, mesh.vertices, toWorld, tint, blend);
  }
  void Add(const TextureRef& texture, std::span<const Vertex> triangles, const Affine& toWorld = {},
           Color tint = kWhite, Blend blend = Blend::Normal);
  // The same, for a drawable that keeps `last` from one call to the next.
  void Add(const Mesh& mesh, Placed& last, const Affine& toWorld = {}, Color tint = kWhite,
           Blend blend = Blend::Normal);

  // An empty mesh for a drawable to build its triangles in just before it adds them, good until the next call. Kept by
  // the list, so that building allocates nothing and writes to memory that the last drawable has just used.
  Mesh& ScratchMesh() {
    scratch_.Clear();
    return scratch_;
  }

  // Until the matching `PopClip`, only what lies within `area` (world units) and the clips before it shows.
  void PushClip(Rect area);
  void PopClip();
  // After a drawable that may have failed half-way.
  void PopAllClips() { clips_.resize(1); }

  // How many screen pixels a unit of that local space takes.
  float PixelsPerUnit(const Affine& toWorld = {}) const;
  // The nearest corner of a screen pixel.
  Vec2 SnapToPixel(Vec2 world) const;

  std::span<const Batch> Batches() const { return {batches_.data(), batchCount_}; }
  int DrawCalls() const { return static_cast<int>(batchCount_); }

 private:
  // Made apart for calls with a placement to remember and those without, so that the vertex loop of the latter
  // keeps the map in registers.
  template <bool kRemembers>
  void AddPlaced(const TextureRef& texture, std::span<const Vertex> triangles, Placed* last, const Affine& toWorld,
                 Color tint, Blend blend);

  // How many batches back lies the nearest one that a mesh of this kind may join, if nothing between overlaps it; 0
  // when none is near enough.
  std::size_t Joinable(const TextureRef& texture, Blend blend) const;
  // Whether a mesh over `bounds` may join the batch that many back.
  bool CanJoin(std::size_t back, const Rect& bounds) const;
  Batch& NewBatch(const TextureRef& texture, Blend blend);

  PixelRect viewport_;
  std::optional<Rect> view_;  // that the maps below were made for
  Affine worldToScreen_;
  Affine screenToWorld_;  // the inverse, for snapping, which texts do in every frame
  std::vector<PixelRect> clips_{{}};
  std::vector<Batch> batches_;  // those beyond `batchCount_` are kept for their memory
  std::size_t batchCount_ = 0;
  Mesh scratch_;
};

}  // namespace scrapline
