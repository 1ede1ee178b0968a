// The platform: two belt halves that run toward the middle, and the operator on a deck below them.
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/tween.h"
#include "gameplay/run/camera_shakes.h"
#include "gameplay/run/conveyor_belt.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/run/player.h"
#include "gameplay/scene/scene_parts.h"
#include "shell/kit/style.h"
#include "shell/sound/sound_manager.h"

namespace scrapline {
namespace {

// A half reaches under its wall at the far end of the sway, and is much thicker than it looks, so that nothing is
// hammered through it.
constexpr Vec2 kBeltSize{9, 8};
// Just under the surface, across the seam between the halves, down which the press would squeeze things.
constexpr Rect kSeamCover{{-4, -kBeltSize.y}, {4, -0.1F}};
constexpr float kBeltMass = 150;
constexpr int kRollers = 10;
constexpr float kTreadLoopsPerRollerTurn = 6;
constexpr Seconds kRollerTurn = 1500ms;

constexpr float kDeckFloorY = -1.92F;

// `side` is -1 for the left half and 1 for the right, which is its mirror image.
ConveyorBelt& AddBelt(GameObject& platform, std::string name, float side) {
  GameObject& half = platform.AddChild(std::move(name));
  half.SetLayer(kPlayerLayer);
  half.AddComponent<RigidBody>(BodyType::Kinematic).mass = kBeltMass;
  half.AddComponent<BoxCollider>(kBeltSize, Vec2{side * kBeltSize.x / 2, -kBeltSize.y / 2});
  half.AddComponent<BoxCollider>(kSeamCover.Size(), kSeamCover.Center());

  GameObject& look = half.AddChild("Look");
  look.SetLocalScale({-side, 1});
  const std::vector<SpriteRef> frames = WorldFrames("Belt", 6);
  SpriteRenderer& tread = AddPicture(look, frames.front(), {-0.05F, 0}, DrawOrder::kBelt);
  AnimationState& running = AddLoop(half, kRollerTurn).Pose([&tread, frames](float time) {
    tread.sprite = FrameAt(frames, time * kTreadLoopsPerRollerTurn);
  });
  for (int index = 0; index < kRollers; ++index) {
    const Vec2 axle{-0.39F - 0.75F * static_cast<float>(index), -0.34F};
    GameObject& roller = AddPicture(look, WorldSprite("Belt_Roller"), axle, DrawOrder::kBelt).Object();
    running.Rotation(roller, {{0, 0}, {1, -360, Ease::Linear}});
  }

  auto& belt = half.AddComponent<ConveyorBelt>();
  belt.direction = {-side, 0};
  return belt;
}

void AnimateFigure(Animator& animator, SpriteRenderer& picture) {
  GameObject& figure = picture.Object();
  // Every state sets all that any of them changes.
  const auto state = [&](const char* name, Seconds length, std::vector<SpriteRef> frames) -> AnimationState& {
    return animator.State(name, length).Pose([&picture, &figure, frames = std::move(frames)](float time) {
      picture.sprite = FrameAt(frames, time);
      figure.SetLocalPosition({0, kDeckFloorY});
      figure.SetLocalRotation(0);
    });
  };
  const auto hop = [](float height) {
    return Curve{{0, kDeckFloorY}, {0.5F, kDeckFloorY + height, Ease::OutQuad}, {1, kDeckFloorY, Ease::InQuad}};
  };

  const std::vector<SpriteRef> breaths = WorldFrames("Player_Idle", 2);
  std::vector<SpriteRef> idle;
  for (std::size_t frame = 0; frame < 24; ++frame) idle.push_back(breaths.at(frame / 4 % 2));
  idle.at(17) = WorldSprite("Player_Blink");

  state(Player::kIdle, 3s, idle).Loop();
  state(Player::kDanger, 300ms, WorldFrames("Player_Danger", 2)).Y(figure, hop(0.18F)).Loop();
  state(Player::kWin, 450ms, {WorldSprite("Player_Win")}).Y(figure, hop(0.3F)).Loop();
  state(Player::kDead, 700ms, {WorldSprite("Player_Dead")})
      .Y(figure, hop(0.9F))
      .Rotation(figure, {{0, 0}, {1, 80, Ease::OutQuad}});
  animator.defaultState = Player::kIdle;
}

ParticleSettings Puff(std::string_view sprite, std::vector<Color> colors) {
  return {.playsOnEnable = false,
          .radius = 0.5F,
          .direction = {40, 140},
          .speed = {1.5F, 4},
          .lifetime = {0.5F, 0.9F},
          .size = {0.25F, 0.55F},
          .spin = {-200, 200},
          .colors = std::move(colors),
          .sprites = {WorldSprite(sprite)},
          .drag = 2,
          .sizeOverLife = {{0, 0.6F}, {0.2F, 1}, {1, 0}}};
}

// A burn and a heal each flash the figure and throw out a puff.
void ShowHealthChanges(Player& player, SpriteRenderer& picture) {
  const auto addFlash = [&](Signal<>& change, Color color, ParticleSettings puff) {
    GameObject& source = picture.Object().AddChild("Puff");
    source.SetLocalPosition({0, 0.7F});
    auto& particles = source.AddComponent<ParticleSystem>(std::move(puff), DrawOrder::kEffects);
    change.Connect(picture, [&picture, &particles, color] {
      particles.Emit(14);
      TweenValue(picture, color, kWhite, 500ms, [&picture](Color tint) { picture.color = tint; });
    });
  };
  addFlash(player.burned, palette::kRed, Puff("Fx_Ember", {palette::kYellow, palette::kOrange, palette::kRed}));
  addFlash(player.healed, palette::kGreen, Puff("Fx_Star", {palette::kGreen, kWhite}));
  player.burned.Connect(player, [] {
    ShakeCamera(kBurnShake);
    SoundManager::Instance()->PlaySfx("sfx_burn");
  });
}

Player& AddPlayer(GameObject& platform) {
  GameObject& object = platform.AddChild("Player");
  object.AddComponent<RigidBody>(BodyType::Kinematic);
  AddPicture(object, WorldSprite("Deck"), {}, DrawOrder::kDeck);
  SpriteRenderer& picture = AddPicture(object, WorldSprite("Player_Idle_0"), {0, kDeckFloorY}, DrawOrder::kPlayer);
  AnimateFigure(object.AddComponent<Animator>(), picture);

  auto& player = object.AddComponent<Player>();
  ShowHealthChanges(player, picture);
  return player;
}

}  // namespace

void BuildPlatform(GameObject& platform, GameManager& run) {
  platform.SetPosition({0, ConveyorHeight::kEmptyY});
  // Objects know the belt by the word in its name.
  run.leftConveyor = AddBelt(platform, "LeftConveyor", -1);
  run.rightConveyor = AddBelt(platform, "RightConveyor", 1);
  run.player = AddPlayer(platform);
}

}  // namespace scrapline
