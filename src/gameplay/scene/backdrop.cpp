/*
 * Builds the scenery behind a run and the furnace below it. A chapter selects one of three
 * atlases, from which BuildBackdrop takes its still pictures, turning wheels and drifting shapes.
 * BuildFurnace puts its glow and embers behind the falling objects but its flames and rim in
 * front, so that scrap sinks into the fire. The motion runs in endless loops set up here once.
 */
#include <fmt/core.h>

#include "engine/assets/asset_store.h"
#include "engine/particles/particle_system.h"
#include "gameplay/run/layers.h"
#include "gameplay/scene/scene_parts.h"
#include "shell/kit/style.h"

namespace scrapline {
namespace {

constexpr int kSceneries = 3;
constexpr float kGroundY = -2.6F;
constexpr float kFireY = -2.4F;

// A negative turn is clockwise.
void AddWheel(GameObject& backdrop, const SpriteRef& sprite, Vec2 position, float scale, float turn) {
  GameObject& wheel = AddPicture(backdrop, sprite, position).Object();
  wheel.SetLocalScale(scale);
  // The time grows with the size, so the rims of large and small wheels move equally fast: 40
  // seconds a turn at scale 1, 30 at 0.75. A full turn at an even pace hides the seam of the loop.
  AddLoop(wheel, 40s * scale).Rotation(wheel, {{0, 0}, {1, turn, Ease::Linear}});
}

// Crosses the sky to the right again and again, starting at that share of the way.
void AddDrifter(GameObject& backdrop, const SpriteRef& sprite, float y, float scale, float start) {
  static constexpr float kEdgeX = 8;
  GameObject& drifter = AddPicture(backdrop, sprite, {}).Object();
  drifter.SetLocalScale(scale);
  // Smaller ones take longer, as if farther away: 62.5 seconds at scale 0.8. A start of 0.75
  // begins at x = 4 and jumps back to the left edge a quarter of the loop later.
  AddLoop(drifter, 50s / scale).Pose([&drifter, y, start](float time) {
    drifter.SetLocalPosition({Lerp(-kEdgeX, kEdgeX, std::fmod(time + start, 1.0F)), y});
  });
}

ParticleSettings Embers() {
  // At 9 a second, living 1.2 to 2.4 seconds, about 16 embers are in the air at once. They shrink
  // as they rise, and fade out in the second half of their life.
  return {.perSecond = 9,
          .loops = true,
          .box = {11, 0.3F},
          .direction = {70, 110},
          .speed = {0.8F, 2},
          .lifetime = {1.2F, 2.4F},
          .size = {0.1F, 0.22F},
          .spin = {-180, 180},
          .colors = {palette::kYellow, palette::kOrange},
          .sprites = {WorldSprite("Fx_Ember")},
          .drag = 0.4F,
          .sizeOverLife = {{0, 1}, {1, 0.3F}},
          .colorOverLife = {{0.5F, kWhite}, {1, palette::kRed.WithAlpha(0)}}};
}

// Chapters 1, 4 and 7 share a scenery. BackdropSky goes through here too, so its sky matches the
// one in the run.
std::string SceneryAtlas(int chapter) { return fmt::format("Atlas_Scenery_{}", chapter % kSceneries); }

}  // namespace

SpriteRef BackdropSky(int chapter) { return FindSprite(SceneryAtlas(chapter), "Sky"); }

void BuildBackdrop(GameObject& backdrop, int chapter) {
  const std::string atlas = SceneryAtlas(chapter);
  const auto scenery = [&](std::string_view name) { return FindSprite(atlas, name); };
  backdrop.AddComponent<SortingGroup>().sortingOrder = DrawOrder::kBackdrop;

  AddPicture(backdrop, scenery("Sky"), {});
  AddDrifter(backdrop, scenery("Drift"), 10.8F, 0.8F, 0.75F);
  AddDrifter(backdrop, scenery("Drift"), 5.2F, 0.6F, 0.45F);
  AddWheel(backdrop, scenery("Wheel"), {-4.4F, 6.8F}, 1, -360);
  AddWheel(backdrop, scenery("Wheel"), {4.9F, 4.3F}, 0.75F, 360);
  AddWheel(backdrop, scenery("Wheel"), {-2.4F, 4.9F}, 0.45F, 360);
  AddDrifter(backdrop, scenery("Drift"), 8, 1, 0.2F);
  AddPicture(backdrop, scenery("Skyline"), {0, kGroundY});
  for (const float x : {-5.25F, 5.25F}) AddPicture(backdrop, scenery("Rail"), {x, kGroundY});
  AddPicture(backdrop, scenery("Basement"), {0, kGroundY});
}

void BuildFurnace(GameObject& furnace) {
  furnace.SetPosition({0, kFireY});

  SpriteRenderer& glow = AddPicture(furnace, WorldSprite("Furnace_Glow"), {}, DrawOrder::kBackdrop + 1);
  // Begins and ends at a height of 1, so the glow does not jump when the loop starts over.
  AddLoop(glow.Object(), 1700ms).ScaleY(glow.Object(), {{0, 1}, {0.3F, 1.12F}, {0.55F, 0.96F}, {0.8F, 1.07F}, {1, 1}});
  furnace.AddChild("Embers").AddComponent<ParticleSystem>(Embers(), DrawOrder::kBackdrop + 2);

  const std::vector<SpriteRef> frames = WorldFrames("Flame", 6);
  SpriteRenderer& flames = AddPicture(furnace, frames.front(), {}, DrawOrder::kFurnace);
  // The frames are captured by copy, because the loop goes on after this function's own list is
  // gone.
  AddLoop(flames.Object(), 600ms).Pose([&flames, frames](float time) { flames.sprite = FrameAt(frames, time); });
  AddPicture(furnace, WorldSprite("Furnace_Rim"), {0, 0.2F}, DrawOrder::kFurnace);
}

}  // namespace scrapline
