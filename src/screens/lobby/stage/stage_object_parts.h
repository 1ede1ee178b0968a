#pragma once

#include "data/enums.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

namespace scrapline {

// One part of the robot: a shadow until its stage is reached, then filling with colour from the foot up, then whole.
class StageObjectParts : public Component {
 public:
  void SetState(E_StageSate state);
  E_StageSate GetState() const { return stageState_; }
  void UpdateUI();
  SpriteRef GetObjectSprite() const { return objectImg->sprite; }
  // Takes that picture, and the size and the place in the robot that the picture's pivot gives.
  void SetObjectSprite(const SpriteRef& sprite);

  Handle<Image> objectImg;               // unset: its own image
  Handle<Slider> slider;                 // unset: that of the child "Progress"
  ImageMaterialRef stageObjectPartsMat;  // the look of the part being built

 private:
  void Awake() override { FindOwnPieces(); }
  void FindOwnPieces();

  E_StageSate stageState_ = E_StageSate::None;
};

}  // namespace scrapline
