/*
 * Draws one part of the robot as its own image with a slider's fill of the same sprite over it.
 * Setting a state or a picture looks up these pieces first, so both also work before Awake.
 */
#include "screens/lobby/stage/stage_object_parts.h"

#include "screens/lobby/stage/robot_progress.h"

namespace scrapline {
namespace {

constexpr Color kBeingBuilt = Color::Hex(0xd2d2d2);
constexpr Color kNotReached = Color::Hex(0x222222);

}  // namespace

void StageObjectParts::SetState(E_StageSate state) {
  stageState_ = state;
  UpdateUI();
}

void StageObjectParts::UpdateUI() {
  FindOwnPieces();
  if (stageState_ == E_StageSate::Progress) {
    objectImg->color = kBeingBuilt;
    objectImg->material = stageObjectPartsMat;
    // This is the share of the player's current part, whichever part asks, so only that one should
    // be in Progress.
    slider->SetValue(RobotProgress::OfPlayer().PartShare());
    return;
  }
  const bool isClear = stageState_ == E_StageSate::Clear;
  objectImg->color = isClear ? kWhite : kNotReached;
  objectImg->material = nullptr;
  slider->SetValue(isClear ? 1 : 0);
}

void StageObjectParts::SetObjectSprite(const SpriteRef& sprite) {
  FindOwnPieces();
  objectImg->sprite = sprite;
  slider->fillRect->Object().RequireComponent<Image>().sprite = sprite;
  // Moves the sprite by its pivot's distance from the centre: a pivot of 0.25 on a height of 200
  // gives (0.5 - 0.25) * 200 = 50 upwards.
  objectImg->Transform().Place(Placement::Centered((Anchor::kCenter - sprite->pivot) * sprite->size, sprite->size));
}

void StageObjectParts::FindOwnPieces() {
  if (!objectImg) objectImg = Object().RequireComponent<Image>();
  if (slider) return;
  if (const GameObject* progress = Object().FindChild("Progress")) slider = progress->RequireComponent<Slider>();
}

}  // namespace scrapline
