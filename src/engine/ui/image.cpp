/*
 * Turns a sprite or a plain colour into a mesh and hands it to the draw list, with a second,
 * additive pass when the material pulses. BuildMesh finds the area, adds the picture, cuts it to
 * the fill amount and applies the effects last, so they work on what the cut has left.
 */
#include "engine/ui/image.h"

#include "engine/tasks/time.h"

namespace scrapline {
namespace {

constexpr double kPulsesPerSecond = 0.8;

// Swings between 0 and 1, starting from 0 at time zero; at 0.8 pulses a second the first peak
// comes after 0.625 seconds.
float PulseStrength() { return static_cast<float>(1 - std::cos(Time::RealNow() * kPulsesPerSecond * 2 * kPi)) / 2; }

bool HasBorder(const Sprite& sprite) {
  const SpriteBorder& border = sprite.border;
  return border.left + border.right + border.bottom + border.top > 0;
}

}  // namespace

void Image::SetNativeSize() {
  if (sprite) Transform().SetSize(sprite->size);
}

float Image::ContentLength(Axis axis) const {
  return sprite ? Along(sprite->size, axis) : Graphic::ContentLength(axis);
}

Rect Image::Area() const {
  const Rect area = Transform().LocalRect();
  if (!preserveAspect || !sprite) return area;
  // The smaller ratio makes both sides fit: a 200 by 100 sprite in a 100 by 100 area is scaled by
  // 0.5, to 100 by 50.
  const float scale = std::min(area.Size().x / sprite->size.x, area.Size().y / sprite->size.y);
  return Rect::Around(area.Center(), sprite->size * scale);
}

void Image::AddPicture(Rect area, Mesh& mesh) const {
  const ImageMaterial look = material ? *material : ImageMaterial{};
  const Sprite& shown = look.greyscale ? *sprite->Greyscale() : *sprite;
  // A material's tiling or offset takes precedence over slicing.
  if (type == ImageType::Tiled || look.tiling != Vec2{1, 1} || look.textureOffset != Vec2{}) {
    // Untiled types divide the area itself, so a width of 300 with a tiling of 3 gives repeats 100
    // wide.
    const Vec2 whole = type == ImageType::Tiled ? shown.size * spriteScale : area.Size();
    mesh.AddTiled(shown, area, {whole.x / look.tiling.x, whole.y / look.tiling.y}, look.textureOffset, color);
  } else if (type == ImageType::Sliced && HasBorder(shown)) {
    mesh.AddSliced(shown, area, spriteScale, color);
  } else {
    mesh.AddSprite(shown, area, color);
  }
}

void Image::BuildMesh(Mesh& mesh) const {
  mesh.Clear();
  const Rect area = Area();
  if (area.Size().x <= 0 || area.Size().y <= 0) return;

  if (type == ImageType::Plain) {
    mesh.AddRect(area, color);
  } else if (sprite) {
    AddPicture(area, mesh);
  }
  CutToFill(mesh.vertices, area, fillMethod, fillAmount);
  ApplyEffects(mesh);
}

void Image::Draw(DrawList& list, float alpha) {
  // A transparent colour leaves out the pulse as well.
  if (color.a <= 0) return;
  Mesh& mesh = list.ScratchMesh();
  BuildMesh(mesh);
  const Affine& toWorld = Object().ToWorld();
  list.Add(mesh, placed_, toWorld, DrawTint(alpha), material ? material->blend : Blend::Normal);
  if (material && material->pulse.a > 0) {
    list.Add(mesh, toWorld, material->pulse * DrawTint(alpha * PulseStrength()), Blend::Additive);
  }
}

}  // namespace scrapline
