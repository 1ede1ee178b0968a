#include "engine/scene/templates.h"
#include "gameplay/gears/hand.h"
#include "gameplay/gears/templates/gear_kit.h"
#include "gameplay/run/layers.h"

namespace scrapline {
namespace {

constexpr float kRopeAtRest = 7.4F;  // the claw hangs in view, under the wave bar
constexpr float kOpenDegrees = -30;
// Over the object that the claw holds, which is drawn within the hand's sorting group.
constexpr int kClawOrder = DrawOrder::kObjects + 1;

// The hand jumps back to its place after a grab. This lets the rope and the claw glide after it, and lowers them into
// view when the hand is new.
class Glide : public Component {
 protected:
  void Start() override {
    lastX_ = HandX();
    Object().SetLocalPosition({0, kEntranceHeight});
  }

  void LateUpdate() override {
    const float step = HandX() - lastX_;
    lastX_ += step;
    const Vec2 lag = Object().LocalPosition() - Vec2{std::abs(step) > kLeastJump ? step : 0, 0};
    Object().SetLocalPosition(lag * std::exp(-kCatchUpRate * Time::Delta()));
  }

 private:
  static constexpr float kEntranceHeight = 7;
  static constexpr float kLeastJump = 0.3F;
  static constexpr float kCatchUpRate = 7;  // per second

  float HandX() const { return Object().Parent()->Position().x; }

  float lastX_ = 0;
};

// Gives the function that opens both fingers to an angle.
std::function<void(float)> AddFingers(GameObject& claw) {
  const Handle<GameObject> left = AddGearPicture(claw, "Hand_Finger", {-0.3F, -0.2F}, kClawOrder).Object();
  const Handle<GameObject> right = AddGearPicture(claw, "Hand_Finger", {0.3F, -0.2F}, kClawOrder).Object();
  right->SetLocalScale({-1, 1});
  return [left, right](float degrees) {
    left->SetLocalRotation(degrees);
    right->SetLocalRotation(-degrees);
  };
}

void BuildHand(GameObject& object) {
  GameObject& rig = object.AddChild("Rig");
  rig.AddComponent<Glide>();
  SpriteRenderer& rope = AddGearPicture(rig, "Hand_Rope");
  rope.drawMode = SpriteDrawMode::Sliced;
  rope.size = {0.22F, kRopeAtRest};

  GameObject& claw = rig.AddChild("Claw");
  claw.SetLocalPosition({0, -kRopeAtRest});
  const auto open = AddFingers(claw);
  GameObject& body = AddGearPicture(claw, "Hand_Body", {}, kClawOrder).Object();

  auto& animator = object.AddComponent<Animator>();
  animator.State("Attack", 400ms)
      .Track({{0, kOpenDegrees}, {0.3F, kOpenDegrees - 15}, {1, -6, Ease::OutBounce}}, open)
      .Scale(body, {{0.3F, 1}, {0.55F, 1.15F}, {1, 1}});
  animator.State("Idle", 300ms).Track({{0, -6}, {1, kOpenDegrees, Ease::OutBack}}, open).Then("Flex");
  animator.State("Flex", 1400ms).Track({{0, kOpenDegrees}, {0.5F, kOpenDegrees + 8}, {1, kOpenDegrees}}, open).Loop();
  animator.defaultState = "Idle";

  auto& hand = object.AddComponent<Hand>();
  hand.animator = animator;
  hand.handRope = rope;
  hand.hand = claw;
}

}  // namespace

void RegisterHandTemplate() { Templates::Register("Hand", BuildHand); }

}  // namespace scrapline
