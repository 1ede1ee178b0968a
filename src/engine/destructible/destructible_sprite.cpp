/*
 * Cuts shapes out of a pixel picture of the object's sprite and keeps the solid parts that remain.
 * A picture arrives through Rebuild, or from another object through HandOver, and both end in
 * Begin; later cuts go from Stamp to FinishCut. Either way the islands are found first and
 * `changed` is raised last, so that listeners see a finished state. Once cut, the picture is shown
 * from a texture region that this object shares with its renderer.
 */
#include "engine/destructible/destructible_sprite.h"

#include <stdexcept>

#include "base/work_profile.h"
#include "engine/destructible/fresh_pictures.h"
#include "engine/scene/game_object.h"

namespace scrapline {
namespace {

const WorkKind kCutWork("cuts");

constexpr float kRimWidth = 0.055F;  // world units: the weight of the art's outline

// A loose part is a crumb when it is smaller than both of these.
constexpr float kCrumbArea = 0.2F;    // square units
constexpr float kCrumbShare = 0.15F;  // of what is left

Vec2 SizeOf(const PixelRect& area) { return {static_cast<float>(area.width), static_cast<float>(area.height)}; }

FreshPictures& Fresh() {
  static FreshPictures pictures;
  return pictures;
}

}  // namespace

void DestructibleSprite::Rebuild(int optimiseCount) {
  const SpriteRef& sprite = Object().RequireComponent<SpriteRenderer>().sprite;
  if (!sprite) throw std::invalid_argument(Object().Name() + " has no sprite to cut");
  // Fetched before anything is changed, so a throw here leaves the old picture in place.
  const CutPicture& fresh = Fresh().Of(sprite, 1 << optimiseCount);
  original_ = shown_ = sprite;
  OnDisable();
  picture_ = fresh;  // copied into the room of the last picture, which most often is large enough
  Begin(false);
}

void DestructibleSprite::Stamp(const StampShape& shape, const Affine& stampToWorld, Color tint) {
  if (!shown_) return;
  const WorkSpan span(kCutWork);
  // Read from the right: stamp to world, then world to texels. The rim is passed in stamp units:
  // for a stamp scaled by 2 it is 0.0275, which is 0.055 again in the world.
  const Affine stampToTexels = (Object().ToWorld() * TexelsToLocal()).Inverse() * stampToWorld;
  if (picture_.Cut(shape, stampToTexels, kRimWidth / stampToWorld.xAxis.Length(), Clamp01(tint.a))) FinishCut();
}

int DestructibleSprite::AlphaCount() const {
  if (!shown_) return 0;
  // A sprite of 100 nominal pixels baked at 200 texels has 0.5 pixels per texel each way, so 4000
  // solid texels count as 1000.
  const Vec2 pixelsPerTexel{shown_->size.x / SizeOf(shown_->texels).x, shown_->size.y / SizeOf(shown_->texels).y};
  const int texels = picture_.Mask().SolidCount() * picture_.CellSize() * picture_.CellSize();
  return static_cast<int>(std::lround(static_cast<float>(texels) * pixelsPerTexel.x * pixelsPerTexel.y));
}

float DestructibleSprite::AlphaRatio() const {
  return referenceAlphaCount == 0 ? 0 : static_cast<float>(AlphaCount()) / static_cast<float>(referenceAlphaCount);
}

Affine DestructibleSprite::CellsToLocal() const {
  const auto cellSize = static_cast<float>(picture_.CellSize());
  return TexelsToLocal() * Affine::Place({}, 0, {cellSize, cellSize});
}

// The picture outlives a disabling, so Show can make the dropped region again from it.
void DestructibleSprite::OnEnable() { Show(); }

// Room on the shared pages is scarce, and most cut objects are never seen again.
void DestructibleSprite::OnDisable() {
  region_.reset();
  if (auto* renderer = Object().GetComponent<SpriteRenderer>()) renderer->ownPixels.reset();
}

// The piece must already have a SpriteRenderer. This object's own islands and shown region are not
// refreshed here; FinishCut does that.
Vec2 DestructibleSprite::HandOver(const Region& island, DestructibleSprite& piece) {
  PixelRect area;
  CutPicture picture = picture_.Extract(island, area);
  picture_.Erase(island);

  const Vec2 whole = SizeOf(shown_->texels);
  Sprite part = *shown_;
  part.texels = {part.texels.x + area.x, part.texels.y + area.y, area.width, area.height};
  part.size = part.size * SizeOf(area) * Vec2{1 / whole.x, 1 / whole.y};
  part.pivot = {0.5F, 0.5F};
  part.greyscaleCache = nullptr;

  piece.original_ = original_;
  piece.shown_ = piece.Object().RequireComponent<SpriteRenderer>().sprite = std::make_shared<Sprite>(std::move(part));
  // The piece's shown_ has to be set by now: Begin counts the pixels through it, and would store a
  // reference of 0 without it.
  piece.StartWith(std::move(picture), true);
  return TexelsToLocal().Point(Vec2{static_cast<float>(area.x), static_cast<float>(area.y)} + SizeOf(area) / 2);
}

void DestructibleSprite::StartWith(CutPicture picture, bool isCut) {
  OnDisable();
  picture_ = std::move(picture);
  Begin(isCut);
}

void DestructibleSprite::Begin(bool isCut) {
  FindIslands();
  isCut_ = isCut;
  referenceAlphaCount = AlphaCount();
  Show();
  changed.Emit();
}

void DestructibleSprite::FinishCut() {
  FindIslands();
  // Worked out once, so that erasing crumbs does not lower the limit for the rest. The smallest
  // island is last, so the loop can stop at the first that is big enough; the largest stays,
  // however small.
  const int crumbCells = CrumbCells();
  while (islands_.size() > 1 && CellCount(islands_.back()) < crumbCells) {
    picture_.Erase(islands_.back());
    islands_.pop_back();
  }
  isCut_ = true;
  Show();
  changed.Emit();
}

void DestructibleSprite::FindIslands() {
  picture_.Mask().SolidRegion(solid_);
  Islands(solid_, islands_);
}

void DestructibleSprite::Show() {
  if (!isCut_ || !IsActiveAndEnabled()) return;
  const PixelRect changedTexels = picture_.TakeChanged();
  if (region_) {
    region_->Write(picture_.Texels(), changedTexels);
  } else {
    region_ = std::make_shared<TextureRegion>(picture_.Texels());
    Object().RequireComponent<SpriteRenderer>().ownPixels = region_;
  }
}

// Texel rows count downward.
Affine DestructibleSprite::TexelsToLocal() const {
  if (!shown_) return {};
  const Rect bounds = shown_->LocalBounds();
  const Vec2 texels = SizeOf(shown_->texels);
  return Affine::Place({bounds.min.x, bounds.max.y}, 0, {bounds.Size().x / texels.x, -bounds.Size().y / texels.y});
}

int DestructibleSprite::CrumbCells() const {
  const Affine cell = CellsToLocal();
  // The cross product is negative because rows run downward, hence the abs. With cells of 0.02 by
  // 0.02 units the area allows 500 cells; if 2000 are solid, the share allows 300, and 300 is the
  // limit.
  const float byArea = kCrumbArea / std::abs(Cross(cell.xAxis, cell.yAxis));
  return static_cast<int>(std::min(byArea, kCrumbShare * static_cast<float>(picture_.Mask().SolidCount())));
}

}  // namespace scrapline
