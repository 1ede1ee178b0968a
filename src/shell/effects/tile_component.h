#pragma once

#include "engine/ui/image.h"

namespace scrapline {

// Scrolls the picture of the image on its object diagonally, on real time. It works on the image's material, which the
// image must have and may share, and which is put back when the component is destroyed.
class TileComponent : public Component {
 public:
  enum class MoveDir { LeftTop_To_RightBottom, RightTop_To_LeftBottom, LeftBottom_To_RightTop, RightBottom_To_LeftTop };

  void SetTiling(float x, float y);
  void ResetOffset();

  float moveSpeed = 0.1F;  // repeats a second
  MoveDir direction = MoveDir::LeftTop_To_RightBottom;
  Vec2 tiling{1, 1};
  bool isPlaying = true;

 private:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  ImageMaterialRef mat;
  Handle<Image> targetImg;
  float currentTime = 0;
};

}  // namespace scrapline
