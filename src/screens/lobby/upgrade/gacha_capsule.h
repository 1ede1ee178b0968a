#pragma once

#include <functional>

#include "data/enums.h"
#include "engine/physics/rigid_body.h"
#include "engine/tasks/task.h"
#include "engine/ui/image.h"

namespace scrapline {

// A capsule of the machine. It is one unit across, so its scale is its size; being shown makes it closed and falling.
// It only shows a prize: Fragment_Upgrade pays it.
class GachaCapsule : public Component {
 public:
  static constexpr int kNormal = 1;
  static constexpr int kSilver = 2;
  static constexpr int kGold = 3;

  void SetGearType(int grade, E_GearType type);
  void WillOpen() { isOpened_ = true; }
  void Open() const;
  void StopSimulated() const { rb->SetSimulated(false); }
  // Brings it in front of its siblings: at once, or after a moment behind them all, where the chute hides it.
  void ChangeSortingOrder(bool immediate);
  // Flies there as it shrinks, reports its gear and hides.
  void MoveToTarget(const GameObject& target, std::function<void(E_GearType)> onComplete);

  E_GearType GetGearType() const { return gearType_; }
  int GetCapsuleGrade() const { return capsuleGrade_; }
  SpriteRef GetSprite() const { return gearSpriteRenderer->sprite; }
  GameObject& GetIconContainer() const { return *iconContainer; }
  GameObject& GetIcon() const { return gearSpriteRenderer->Object(); }
  Vec2 GetIconPos() const { return GetIcon().Position(); }
  bool IsOpened() const { return isOpened_; }

  Handle<RigidBody> rb;
  Handle<GameObject> iconContainer;
  Handle<GameObject> x2_Badge;
  Handle<GameObject> x3_Badge;
  Handle<Image> gearSpriteRenderer;
  std::vector<SpriteRef> gearSprites;

 private:
  void Awake() override;
  void OnEnable() override;
  void FixedUpdate() override { speedBeforeStep_ = rb->velocity.Length(); }
  void Knock() const;

  int capsuleGrade_ = kNormal;
  E_GearType gearType_ = E_GearType::None;
  std::function<void(E_GearType)> onMoveComplete_;
  bool isOpened_ = false;
  float speedBeforeStep_ = 0;
};

}  // namespace scrapline
