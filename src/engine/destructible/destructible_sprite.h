#pragma once

#include <memory>
#include <vector>

#include "engine/destructible/cut_picture.h"
#include "engine/drawing/sprite_renderer.h"
#include "engine/tasks/signal.h"

namespace scrapline {

// Lets pieces be cut out of what the object's SpriteRenderer shows (in its simple mode, not flipped). Add a
// DestructibleCollider and a DestructibleMass to make the cuts felt, and a DestructibleSplitter to let it fall apart.
//
// Counts are in the sprite's nominal pixels, whatever resolution it was baked at. Crumbs that a cut sets loose vanish.
class DestructibleSprite : public Component {
 public:
  // Makes the shared texture that cut sprites are shown on, which the first cut would otherwise hold up a frame for.
  static void WarmUp() { TextureRegion(1, 1); }

  // Starts over, uncut, from the renderer's sprite, and takes its count as the reference. Each step of `optimiseCount`
  // halves the resolution at which it is counted and collides. Throws when there is no sprite.
  void Rebuild(int optimiseCount);

  // Cuts the shape out, placed in the world by a StampMatrix. A tint that is not opaque only thins the picture.
  void Stamp(const StampShape& shape, const Affine& stampToWorld, Color tint = kWhite);

  int AlphaCount() const;
  // Of the reference count; 0 when that is 0.
  float AlphaRatio() const;

  bool IsCut() const { return isCut_; }

  // The whole sprite that this is, or is a piece of.
  const SpriteRef& Original() const { return original_; }

  // The separate solid parts, largest first, in mask cells; and the map from those to the object's space.
  const std::vector<Region>& GetIslands() const { return islands_; }
  Affine CellsToLocal() const;

  int referenceAlphaCount = 0;

  // The pixels have been cut, rebuilt or given away.
  Signal<> changed;
  // A splitter has divided it into these pieces, of which it is the first.
  Signal<const std::vector<Handle<DestructibleSprite>>&> splitEnded;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class DestructibleSplitter;

  // Gives `piece` the island, and returns the point of this object's space that becomes the piece's origin.
  Vec2 HandOver(const Region& island, DestructibleSprite& piece);
  void StartWith(CutPicture picture, bool isCut);
  // The picture is in place; the region it was shown on has been given back.
  void Begin(bool isCut);
  void FinishCut();
  void FindIslands();
  void Show();
  Affine TexelsToLocal() const;
  int CrumbCells() const;

  SpriteRef original_;
  SpriteRef shown_;  // the part of the original that the picture spans
  CutPicture picture_;
  Region solid_;  // the mask's solid cells, kept for their memory
  std::vector<Region> islands_;
  bool isCut_ = false;  // until then the atlas shows it
  std::shared_ptr<TextureRegion> region_;
};

}  // namespace scrapline
