// Room on shared textures for pictures that change, such as cut sprites. Many of them then cost one draw call.
#pragma once

#include <memory>
#include <vector>

#include "engine/current.h"
#include "engine/drawing/texture.h"

namespace scrapline {

struct DynamicPage;

// One picture's room on a page, given back when this is destroyed. It starts out transparent.
class TextureRegion {
 public:
  TextureRegion() = default;
  TextureRegion(int width, int height);
  explicit TextureRegion(const Bitmap& pixels);
  ~TextureRegion();
  TextureRegion(TextureRegion&& other) noexcept = default;
  TextureRegion& operator=(TextureRegion&& other) noexcept;

  explicit operator bool() const { return page_ != nullptr; }
  int Width() const { return texels_.width; }
  int Height() const { return texels_.height; }

  // Copies `area` of `pixels`, a bitmap of the region's size, to the same place in the region. Only that is uploaded.
  void Write(const Bitmap& pixels, PixelRect area);

  // For drawing: `mesh.texture = region.Page(); mesh.AddRect(area, region.Uv());`
  const TextureRef& Page() const;
  PixelRect Texels() const { return texels_; }
  Rect Uv() const { return Page()->Uv(texels_); }

 private:
  std::shared_ptr<DynamicPage> page_;
  PixelRect texels_;
};

// The pages that regions are taken from.
class DynamicPages : public Current<DynamicPages> {
 public:
  DynamicPages() = default;

  int PageCount() const { return static_cast<int>(pages_.size()); }

 private:
  friend class TextureRegion;

  std::vector<std::shared_ptr<DynamicPage>> pages_;
};

}  // namespace scrapline
