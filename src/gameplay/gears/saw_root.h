#pragma once

#include "engine/drawing/sprite_renderer.h"
#include "gameplay/gears/gear_melee.h"

namespace scrapline {

// A spinning blade that touches with its teeth and throws sparks.
class SawRoot : public GearMelee {
 public:
  // Shapes the collider as a star on an ellipse. Its tips and notches are fractions of the sprite's upright box in the
  // world as that is now, so call it before the saw is scaled.
  void CreateSawTeethPoints(float ellipseRatioX, float ellipseRatioY, int teethCount, float outerRadiusMultiplier,
                            float innerRadiusMultiplier);

  // The least seconds between two sparks on one object.
  void SetSparkDelay(float seconds) { sparkDelay_ = seconds; }
  void SetRotationSpeed(float degreesPerSecond) { rotationSpeed_ = degreesPerSecond; }

  // Set by a template whose sprite is on another object than the saw.
  bool separatedSprite = false;
  Handle<SpriteRenderer> sprite;

 protected:
  static constexpr int kTeeth = 12;
  static constexpr float kToothTip = 0.9F;
  static constexpr float kToothNotch = 0.7F;

  static void PlayWheelSound();

  void Awake() override;
  void AfterInit() override;
  void Attack(UnitRoot& target, Vec2 hitPoint) override;
  void LateFixedUpdate() override;

 private:
  static void ShowGrindEffect(Vec2 hitPoint);

  void RotateSaw();
  void CleanupDestroyedTargets() { targetGrindEffectTimes_.ForgetGone(); }
  bool CanShowGrindEffect(const UnitRoot& target) const;

  float rotationSpeed_ = 240;
  HitTimes targetGrindEffectTimes_;
  float sparkDelay_ = 0.1F;
};

}  // namespace scrapline
